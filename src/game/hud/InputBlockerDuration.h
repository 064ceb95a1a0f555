#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps the buttons under its overlay from being tapped by accident for a moment after the
// screen shows; without the upgrades on the menu there is nothing to protect.
class InputBlockerDuration : public engine::Component {
public:
    float Duration = 0.6f;

    void OnEnable() override;
};

} // namespace game
