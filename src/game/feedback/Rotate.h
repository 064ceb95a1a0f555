#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace game {

// Spins its object about its own axes, starting from no rotation at all.
class Rotate : public engine::Component {
public:
    float RotateSpeed = 90.0f;
    glm::vec3 RotationAxis{0.0f, 1.0f, 0.0f};

    void Awake() override;
    void Update() override;
};

} // namespace game
