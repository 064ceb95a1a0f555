#pragma once

#include "engine/physics/ColliderShape.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine::detail {

// A simulated shape and the data it points into.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::vector<btScalar> vertexData;
    std::vector<int> indexData;
    // Where the shape's centre sits in its object's frame, scale applied.
    glm::vec3 offset{0.0f};
    // Rough volume, for weighting a body's centre of mass.
    float volume = 0.0f;

    bool valid() const { return shape != nullptr; }
};

// Builds the shape at a world scale; an invalid result (zero size, no triangles, non-finite
// values) is logged under `owner` and takes no part in physics.
BuiltShape BuildShape(const ColliderShape& description, glm::vec3 scale, const std::string& owner);

} // namespace engine::detail
