#pragma once

#include "engine/anim/HumanBone.h"

#include <array>
#include <glm/glm.hpp>
#include <initializer_list>
#include <utility>

namespace engine {
struct Pose;
}

namespace content::characters {

using engine::HumanBone;

// A humanoid pose as an animator thinks of it: Euler degrees per bone, applied z, x, y about
// the bone's rest axes (+x right, +y up, +z forward), and how far the hips moved.
//   spine, chest, neck, head: +x leans forward, +y turns right, +z tips left
//   thighs and upper arms: -x swings the limb forward, -z lifts the left one out, +z the right
//   shins and forearms: +x bends the knee, -x bends the elbow
//   feet: +x points the toes down
struct BodyPose {
    std::array<glm::vec3, engine::HUMAN_BONE_COUNT> angles{};
    glm::vec3 hips{0.0f};

    glm::vec3& operator[](HumanBone bone) { return angles[engine::BoneIndex(bone)]; }
    const glm::vec3& operator[](HumanBone bone) const { return angles[engine::BoneIndex(bone)]; }

    // The same pose with the sides swapped, as seen in a mirror.
    BodyPose Mirrored() const;
    engine::Pose ToPose() const;
};

BodyPose operator+(BodyPose a, const BodyPose& b);
BodyPose operator*(BodyPose pose, float factor);
BodyPose Lerp(const BodyPose& a, const BodyPose& b, float t);

// A pose that sets only the bones named.
BodyPose PoseOf(std::initializer_list<std::pair<HumanBone, glm::vec3>> bones,
                glm::vec3 hips = glm::vec3(0.0f));
// The left arm as given and the right arm its mirror image.
BodyPose BothArms(glm::vec3 upperArm, glm::vec3 forearm);

} // namespace content::characters
