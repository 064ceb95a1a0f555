#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace game {

// A finger tracing a figure of eight around where it was placed.
class FingerPath : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rt;
    float xLength = 120.0f;
    float yLength = 60.0f;
    // Degrees a frame, not scaled by the frame time; the vertical swing runs twice as fast.
    int angleSpeed = 5;
    int angleCos = 0;
    int angleSin = 0;
    glm::vec2 startPos{0.0f};

    void Start() override;
    void Update() override;
};

} // namespace game
