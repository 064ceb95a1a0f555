/*
 * Stores the swing axis and limits of a cone-twist joint and reports them through description(). A
 * new swing axis alters the joint's frames, so it goes through FramesChanged; new limits need only
 * DescriptionChanged, which keeps the frames.
 */
#include "engine/physics/ConeTwistJoint.h"

#include <algorithm>

namespace engine {

void ConeTwistJoint::SetSwingAxis(glm::vec3 axis) {
    swingAxis_ = axis;
    FramesChanged();
}

void ConeTwistJoint::SetLimits(float twistLimit, float swing1Limit, float swing2Limit) {
    // Each limit is a half-range, so 180 already allows a full turn; 200 is stored as 180 and -10
    // as 0.
    twistLimit_ = std::clamp(twistLimit, 0.0f, 180.0f);
    swing1Limit_ = std::clamp(swing1Limit, 0.0f, 180.0f);
    swing2Limit_ = std::clamp(swing2Limit, 0.0f, 180.0f);
    DescriptionChanged();
}

JointDescription ConeTwistJoint::description() const {
    JointDescription description;
    description.kind = JointDescription::Kind::ConeTwist;
    description.swingAxis = swingAxis_;
    description.twistLimit = twistLimit_;
    description.swing1Limit = swing1Limit_;
    description.swing2Limit = swing2Limit_;
    return description;
}

} // namespace engine
