#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A ball joint whose swing stays within a cone and whose twist about `axis` is limited, like
// a shoulder, a hip or a neck.
class ConeTwistJoint : public Joint {
public:
    glm::vec3 swingAxis() const { return swingAxis_; }
    void SetSwingAxis(glm::vec3 axis);
    float twistLimit() const { return twistLimit_; }
    float swing1Limit() const { return swing1Limit_; }
    float swing2Limit() const { return swing2Limit_; }
    // Degrees either side of the pose at connection, each clamped to [0, 180].
    void SetLimits(float twistLimit, float swing1Limit, float swing2Limit);

    JointDescription description() const override;

private:
    glm::vec3 swingAxis_{0.0f, 1.0f, 0.0f};
    float twistLimit_ = 20.0f;
    float swing1Limit_ = 45.0f;
    float swing2Limit_ = 45.0f;
};

} // namespace engine
