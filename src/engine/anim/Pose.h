#pragma once

#include "engine/anim/BoneMask.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

// A pose relative to a skeleton's rest: per bone, a rotation applied after the rest rotation
// and an offset added to the rest position. The rest pose is identity and zero everywhere.
struct Pose {
    std::vector<glm::quat> rotations;
    std::vector<glm::vec3> offsets;

    int boneCount() const { return static_cast<int>(rotations.size()); }
    void Resize(int bones);
    void SetRest(BoneMask mask);
};

// Moves the masked bones of `into` towards `target` by `weight` (0 keeps, 1 copies).
void BlendPose(Pose& into, const Pose& target, float weight, BoneMask mask);
// Shortest-arc normalized blend of two rotations.
glm::quat BlendRotation(glm::quat from, glm::quat to, float weight);

} // namespace engine
