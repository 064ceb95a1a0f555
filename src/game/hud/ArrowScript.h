#pragma once

#include "engine/core/Component.h"

namespace game {

// An arrow that bobs up and down over what it points at.
class ArrowScript : public engine::Component {
public:
    // Degrees a frame, not scaled by the frame time.
    int angleSpeed = 5;
    int angleCounter = 0;
    float margin = 0.3f;
    float yPos = 0.0f;

    void Start() override;
    void Update() override;
};

} // namespace game
