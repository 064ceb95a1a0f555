/*
 * Stores a hinge's angle range and whether it applies, and notifies the physics world of each
 * change without having the joint's frames retaken.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/GameObject.h"

#include <spdlog/spdlog.h>
#include <utility>

namespace engine {

void HingeJoint::SetLimits(float minAngle, float maxAngle) {
    if (minAngle > maxAngle) {
        // Logged before the swap so the message shows the values as passed: SetLimits(30, -45)
        // warns with 30 > -45, then stores -45 to 30.
        spdlog::warn("hinge on '{}': limits {} > {}; swapping them", gameObject().name, minAngle,
                     maxAngle);
        std::swap(minAngle, maxAngle);
    }
    minAngle_ = minAngle;
    maxAngle_ = maxAngle;
    DescriptionChanged();
}

void HingeJoint::SetUseLimits(bool useLimits) {
    useLimits_ = useLimits;
    DescriptionChanged();
}

JointDescription HingeJoint::description() const {
    JointDescription description;
    description.kind = JointDescription::Kind::Hinge;
    description.useLimits = useLimits_;
    description.minAngle = minAngle_;
    description.maxAngle = maxAngle_;
    return description;
}

} // namespace engine
