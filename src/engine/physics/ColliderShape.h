#pragma once

#include <glm/glm.hpp>

namespace engine {

class Mesh;

// What a collider is, in its own object's local frame before scale: plain data the physics
// world turns into a simulated shape.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f}; // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2.0f;  // capsule, end to end
    int axis = 1;         // capsule: 0 x, 1 y, 2 z
    const Mesh* mesh = nullptr;
};

} // namespace engine
