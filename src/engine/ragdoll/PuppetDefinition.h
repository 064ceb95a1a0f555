#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

// How one body of a puppet joins the body it hangs from.
enum class PuppetJointKind {
    ConeTwist, // shoulders, hips, neck, waist
    Hinge,     // elbows and knees, about the bone's x axis
};

// One rigid body of a puppet: a capsule on a rig bone, in that bone's frame.
struct PuppetBodyDefinition {
    int bone = 0;
    int parentBody = -1; // an earlier body, or -1 for the root body
    glm::vec3 center{0.0f};
    float radius = 0.05f;
    float height = 0.2f; // end to end, caps included
    int axis = 1;        // the capsule's local axis: 0 x, 1 y, 2 z
    float mass = 1.0f;
    PuppetJointKind joint = PuppetJointKind::ConeTwist;
    // Cone-twist: twist either way and the two swings; hinge: the bend range.
    float twistLimit = 20.0f;
    float swingLimit1 = 45.0f;
    float swingLimit2 = 45.0f;
    float hingeMin = 0.0f;
    float hingeMax = 0.0f;
};

struct PuppetDefinition {
    std::vector<PuppetBodyDefinition> bodies; // parents first
};

// Eleven capsules over a humanoid skeleton, sized from its bones: hips first, chest second,
// then head, arms and legs. `totalMass` is shared out as a body's mass usually is.
PuppetDefinition HumanoidPuppet(const Skeleton& skeleton, float totalMass = 70.0f);

} // namespace engine
