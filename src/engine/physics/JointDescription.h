#pragma once

#include <glm/glm.hpp>

namespace engine {

// What a joint allows, as plain data the physics world turns into a constraint. Angles are
// degrees; frames are in the joint's own object's local frame.
struct JointDescription {
    enum class Kind { Hinge, ConeTwist, Fixed };

    Kind kind = Kind::Fixed;
    // Hinge: rotation about `axis`, optionally limited to [minAngle, maxAngle].
    bool useLimits = false;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
    // Cone-twist: twist about `axis` within ±twistLimit; swing about `swingAxis` within
    // ±swing1Limit and about the axis normal to both within ±swing2Limit.
    glm::vec3 swingAxis{0.0f, 1.0f, 0.0f};
    float twistLimit = 0.0f;
    float swing1Limit = 0.0f;
    float swing2Limit = 0.0f;
};

} // namespace engine
