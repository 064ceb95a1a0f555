#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Holds the two bodies in the relative pose they had when connected.
class FixedJoint : public Joint {
public:
    JointDescription description() const override { return {JointDescription::Kind::Fixed}; }
};

} // namespace engine
