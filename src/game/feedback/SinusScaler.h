#pragma once

#include "engine/core/Component.h"

namespace game {

// Pulses its object's uniform scale around the x scale it had on its first frame. The pulse
// stops for good when the object is deactivated.
class SinusScaler : public engine::Component {
public:
    // Of the base scale, either way.
    float multMargin = 0.1f;
    // Degrees per frame at 60 frames per second.
    float angleSpeed = 5.0f;
    float angleCounter = 0.0f;

    // Takes the base scale and amplitude; only the first call counts.
    void Set(float margin, float speed);

    void Start() override;

private:
    engine::Routine Pulse();

    bool set_ = false;
    float baseScale_ = 1.0f;
    float amplitude_ = 0.0f;
};

} // namespace game
