#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace game::Palvex::Shop::UI {

// Turns its object about an axis, for the preview's turntable.
class RotateObject : public engine::Component {
public:
    // Degrees per second.
    float speed = 25.0f;
    glm::vec3 rotateAxis{0.0f, 0.0f, 1.0f};

    void Update() override;
};

} // namespace game::Palvex::Shop::UI
