#pragma once

#include "engine/core/Component.h"

namespace game {

// The gang leader's crown, turning on the player's head.
class CrownScript : public engine::Component {
public:
    void Update() override;
};

} // namespace game
