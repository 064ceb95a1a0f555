/*
 * Turns a collider's description and world scale into a Bullet shape, along with the offset and
 * volume a body needs to combine its parts. BuildShape picks a builder by kind; each one bakes the
 * scale into the dimensions, so the Bullet shape itself carries no scaling. Input that cannot be
 * simulated goes through Invalid, which logs a warning and returns a BuiltShape without a shape,
 * so valid() is the test to make before use. Mesh shapes point into buffers held by the same
 * BuiltShape, which must therefore live as long as the shape is in use.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include "engine/mesh/Mesh.h"
#include "engine/physics/detail/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <spdlog/spdlog.h>

namespace engine::detail {

namespace {

// Below this a dimension counts as zero.
constexpr float MIN_SIZE = 1e-5f;
// Flat boxes get this thickness so a zero-height floor still collides.
constexpr float MIN_THICKNESS = 1e-3f;
// Bullet's default collision margin, shrunk for small boxes so they keep their size.
constexpr float DEFAULT_MARGIN = 0.04f;

BuiltShape Invalid(const std::string& owner, const char* why) {
    spdlog::warn("collider on '{}' {}; it takes no part in physics", owner, why);
    return {};
}

BuiltShape BuildBox(const ColliderShape& description, glm::vec3 scale, const std::string& owner) {
    glm::vec3 half = glm::abs(description.size * scale) * 0.5f;
    // A box is refused when all three half extents are near zero; one or two flat axes are allowed
    // and get padded below. The finite test is needed separately, because comparisons with NaN are
    // false.
    if (!IsFinite(half) || glm::all(glm::lessThan(half, glm::vec3(MIN_SIZE)))) {
        return Invalid(owner, "has zero size");
    }
    // A 10 x 0 x 10 floor has half extents 5, 0, 5; the middle one becomes 0.0005, which makes the
    // floor 0.001 thick.
    half = glm::max(half, glm::vec3(MIN_THICKNESS * 0.5f));
    BuiltShape built;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    const float smallest = std::min({half.x, half.y, half.z});
    // For that floor the margin is a fifth of 0.0005, so 0.0001; boxes with a smallest half extent
    // of 0.2 or more keep 0.04.
    box->setMargin(std::min(DEFAULT_MARGIN, smallest * 0.2f));
    built.shape = std::move(box);
    built.offset = description.center * scale;
    built.volume = 8.0f * half.x * half.y * half.z;
    return built;
}

BuiltShape BuildSphere(const ColliderShape& description, glm::vec3 scale,
                       const std::string& owner) {
    const glm::vec3 absolute = glm::abs(scale);
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2) gives
    // 1.5. The centre offset still scales per axis and keeps its sign.
    const float radius =
        std::abs(description.radius) * std::max({absolute.x, absolute.y, absolute.z});
    if (!std::isfinite(radius) || radius < MIN_SIZE) {
        return Invalid(owner, "has zero size");
    }
    BuiltShape built;
    built.shape = std::make_unique<btSphereShape>(radius);
    built.offset = description.center * scale;
    built.volume = 4.0f / 3.0f * glm::pi<float>() * radius * radius * radius;
    return built;
}

BuiltShape BuildCapsule(const ColliderShape& description, glm::vec3 scale,
                        const std::string& owner) {
    // An axis outside 0 to 2 is pulled into range, since it indexes the scale vector below.
    const int axis = std::clamp(description.axis, 0, 2);
    const glm::vec3 absolute = glm::abs(scale);
    // The two axes across the capsule, wrapped by the modulo: for axis 2 these are 0 and 1. The
    // larger one scales the radius so the cross-section stays round.
    const float across = std::max(absolute[(axis + 1) % 3], absolute[(axis + 2) % 3]);
    const float radius = std::abs(description.radius) * across;
    const float height = std::abs(description.height) * absolute[axis];
    if (!std::isfinite(radius) || !std::isfinite(height) || radius < MIN_SIZE) {
        return Invalid(owner, "has zero size");
    }
    // The described height includes both round caps, while Bullet wants the length between them.
    // Height 2 with radius 0.5 leaves 1; a height below twice the radius leaves 0, which is a
    // sphere.
    const float cylinder = std::max(0.0f, height - 2.0f * radius);
    BuiltShape built;
    if (axis == 0) {
        built.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
    } else if (axis == 1) {
        built.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
    } else {
        built.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    }
    built.offset = description.center * scale;
    // The cylinder plus two half spheres, with pi times the squared radius taken out of both
    // terms.
    built.volume = glm::pi<float>() * radius * radius * (cylinder + 4.0f / 3.0f * radius);
    return built;
}

// The scale goes straight into the vertices. The offset and volume keep their zero defaults, and
// the description's centre is not applied.
BuiltShape BuildMesh(const ColliderShape& description, glm::vec3 scale, const std::string& owner) {
    const Mesh* mesh = description.mesh;
    if (mesh == nullptr || mesh->empty()) {
        return Invalid(owner, "has no mesh triangles");
    }
    BuiltShape built;
    built.vertexData.reserve(mesh->vertices().size() * 3);
    for (const glm::vec3& vertex : mesh->vertices()) {
        const glm::vec3 scaled = vertex * scale;
        if (!IsFinite(scaled)) {
            return Invalid(owner, "has a mesh vertex that is not a finite number");
        }
        built.vertexData.insert(built.vertexData.end(), {scaled.x, scaled.y, scaled.z});
    }
    // An odd number of negative axes mirrors the mesh. Two negative axes, as in (-1, -1, 1),
    // amount to a rotation and leave the winding alone.
    const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
    const auto& triangles = mesh->triangles();
    built.indexData.reserve(triangles.size());
    // Indices left over after the last full group of three are ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A mirroring scale turns the winding inside out; flip it back.
        built.indexData.push_back(static_cast<int>(triangles[i]));
        built.indexData.push_back(static_cast<int>(triangles[mirrored ? i + 2 : i + 1]));
        built.indexData.push_back(static_cast<int>(triangles[mirrored ? i + 1 : i + 2]));
    }
    // Bullet keeps these raw pointers instead of copying the data, so both vectors must be full by
    // now and must not grow later. Moving the BuiltShape is fine, because a moved vector hands
    // over its buffer.
    btIndexedMesh indexed;
    indexed.m_numTriangles = static_cast<int>(built.indexData.size() / 3);
    indexed.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(built.indexData.data());
    indexed.m_triangleIndexStride = 3 * sizeof(int);
    indexed.m_numVertices = static_cast<int>(mesh->vertices().size());
    indexed.m_vertexBase = reinterpret_cast<const unsigned char*>(built.vertexData.data());
    indexed.m_vertexStride = 3 * sizeof(btScalar);
    indexed.m_indexType = PHY_INTEGER;
    // Follows the precision Bullet was built with, so the stride and the type agree.
    indexed.m_vertexType = sizeof(btScalar) == sizeof(float) ? PHY_FLOAT : PHY_DOUBLE;
    built.triangles = std::make_unique<btTriangleIndexVertexArray>();
    built.triangles->addIndexedMesh(indexed, PHY_INTEGER);
    // The flags ask for compressed bounds and for the search tree to be built right here, which
    // reads the vertices and indices set up above.
    built.shape = std::make_unique<btBvhTriangleMeshShape>(built.triangles.get(), true, true);
    return built;
}

} // namespace

BuiltShape BuildShape(const ColliderShape& description, glm::vec3 scale, const std::string& owner) {
    switch (description.kind) {
    case ColliderShape::Kind::Box:
        return BuildBox(description, scale, owner);
    case ColliderShape::Kind::Sphere:
        return BuildSphere(description, scale, owner);
    case ColliderShape::Kind::Capsule:
        return BuildCapsule(description, scale, owner);
    case ColliderShape::Kind::Mesh:
        return BuildMesh(description, scale, owner);
    }
    return {};
}

} // namespace engine::detail
