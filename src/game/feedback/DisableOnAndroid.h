#pragma once

#include "engine/core/Component.h"

namespace game {

// Hides its object on the phone at creation: desktop-only helpers and decorations.
class DisableOnAndroid : public engine::Component {
public:
    void Awake() override;
};

} // namespace game
