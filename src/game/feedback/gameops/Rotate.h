#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace game::Palvex::GameOps {

// Spins its object about its own axes from whatever rotation it has.
class Rotate : public engine::Component {
public:
    float speed = 1.0f;
    // Degrees per second at a speed of 1.
    glm::vec3 eulerAngles{0.0f, 90.0f, 0.0f};

    void Update() override;
};

} // namespace game::Palvex::GameOps
