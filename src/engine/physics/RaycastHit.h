/*
 * Carries one ray hit as plain copyable data.
 */
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    // Not owned, so valid only while that collider lives.
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
};

} // namespace engine
