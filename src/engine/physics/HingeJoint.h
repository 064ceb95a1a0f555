#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Turns about `axis` only, like an elbow or a knee.
class HingeJoint : public Joint {
public:
    bool useLimits() const { return useLimits_; }
    float minAngle() const { return minAngle_; }
    float maxAngle() const { return maxAngle_; }
    // Degrees about the axis from the pose at connection; min above max is logged and swapped.
    void SetLimits(float minAngle, float maxAngle);
    void SetUseLimits(bool useLimits);

    JointDescription description() const override;

private:
    bool useLimits_ = false;
    float minAngle_ = 0.0f;
    float maxAngle_ = 0.0f;
};

} // namespace engine
