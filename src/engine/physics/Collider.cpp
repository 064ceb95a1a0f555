/*
 * Connects a collider component to the physics world and derives world-space bounds and triangles
 * from its shape. Both results start from the subclass's shape(), a local description without
 * scale, and then apply the object's local-to-world matrix. Enabling registers the collider and
 * disabling removes it; in between, a non-null binding_ decides whether changes and body queries
 * reach the physics world.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/PhysicsWorld.h"

#include <array>

namespace engine {

namespace {

// The local box a shape fills, before scale.
Bounds LocalBounds(const ColliderShape& shape) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        // Bounds takes a centre and half extents, hence the halving; abs keeps the extents
        // non-negative when a size is negative.
        return {shape.center, glm::abs(shape.size) * 0.5f};
    case ColliderShape::Kind::Sphere:
        return {shape.center, glm::vec3(std::abs(shape.radius))};
    case ColliderShape::Kind::Capsule: {
        glm::vec3 extents(std::abs(shape.radius));
        const int axis = glm::clamp(shape.axis, 0, 2);
        // The height includes the caps, so half of it is the reach along the axis, but never less
        // than the radius. Radius 0.5 and height 2 on y give (0.5, 1, 0.5); height 0.6 would give
        // 0.3, so 0.5 stays and the capsule is bounded as a sphere.
        extents[axis] = std::max(extents[axis], std::abs(shape.height) * 0.5f);
        return {shape.center, extents};
    }
    case ColliderShape::Kind::Mesh:
        return shape.mesh != nullptr ? shape.mesh->bounds() : Bounds{};
    }
    return {};
}

// Twelve triangles of a box whose corners are already in the world, each wound so that its
// front faces away from the box's middle.
void AppendBox(const std::array<glm::vec3, 8>& corners, std::vector<glm::vec3>& vertices,
               std::vector<std::uint32_t>& indices) {
    // Corner i has x from bit 0, y from bit 1, z from bit 2.
    static constexpr std::array<std::array<int, 4>, 6> faces{{
        {0, 2, 3, 1},
        {4, 5, 7, 6},
        {0, 1, 5, 4},
        {2, 6, 7, 3},
        {0, 4, 6, 2},
        {1, 3, 7, 5},
    }};
    glm::vec3 middle(0.0f);
    for (const glm::vec3& corner : corners) {
        // An eighth of each of the eight corners sums to their average, the point each face is
        // tested against.
        middle += corner * 0.125f;
    }
    // Indices are offset by the vertices already in the list, so several colliders can append to
    // the same buffers.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const auto& face : faces) {
        const glm::vec3 a = corners[face[0]], b = corners[face[1]], c = corners[face[2]];
        const glm::vec3 front = glm::cross(b - a, c - a);
        // Corners a and c are diagonally opposite, so their midpoint is the face's centre. A
        // negative dot product means the front points towards the middle, as happens under a
        // mirroring scale; the face is then listed backwards, {0, 2, 3, 1} becoming {0, 1, 3, 2}.
        const bool outward = glm::dot(front, (a + c) * 0.5f - middle) >= 0.0f;
        const std::array<int, 4> quad =
            outward ? face : std::array<int, 4>{face[0], face[3], face[2], face[1]};
        for (const int corner : {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]}) {
            indices.push_back(base + static_cast<std::uint32_t>(corner));
        }
    }
}

} // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) {
        return;
    }
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (binding_ == nullptr) {
        return nullptr;
    }
    return world().GetService<PhysicsWorld>().AttachedBodyOf(*this);
}

Bounds Collider::bounds() const {
    return TransformBounds(LocalBounds(shape()), transform().localToWorldMatrix());
}

void Collider::AppendWorldTriangles(std::vector<glm::vec3>& vertices,
                                    std::vector<std::uint32_t>& indices) const {
    const ColliderShape description = shape();
    const glm::mat4& toWorld = transform().localToWorldMatrix();
    if (description.kind == ColliderShape::Kind::Mesh) {
        if (description.mesh == nullptr) {
            return;
        }
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const glm::vec3& vertex : description.mesh->vertices()) {
            vertices.push_back(glm::vec3(toWorld * glm::vec4(vertex, 1.0f)));
        }
        // A negative determinant means the matrix mirrors, for example a scale of (-1, 1, 1),
        // which turns fronts inward. Swapping each triangle's last two indices turns them back
        // out.
        const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
        const auto& triangles = description.mesh->triangles();
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            indices.push_back(base + triangles[i]);
            indices.push_back(base + triangles[mirrored ? i + 2 : i + 1]);
            indices.push_back(base + triangles[mirrored ? i + 1 : i + 2]);
        }
        return;
    }
    const Bounds local = LocalBounds(description);
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bit order must match the face table in AppendBox: i = 5 is binary 101, so x and z
        // are positive and y negative.
        const glm::vec3 sign((i & 1) != 0 ? 1.0f : -1.0f, (i & 2) != 0 ? 1.0f : -1.0f,
                             (i & 4) != 0 ? 1.0f : -1.0f);
        corners[static_cast<size_t>(i)] =
            glm::vec3(toWorld * glm::vec4(local.center + sign * local.extents, 1.0f));
    }
    AppendBox(corners, vertices, indices);
}

void Collider::OnEnable() {
    world().GetService<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    // FindService may yield null, unlike the GetService calls elsewhere here, so disabling does
    // nothing when no physics world is found.
    if (auto* physics = world().FindService<PhysicsWorld>()) {
        physics->RemoveCollider(*this);
    }
}

void Collider::ShapeChanged() {
    // Without a binding there is nothing to notify, and no change is lost, because shape() reads
    // the fields each time it is called.
    if (binding_ != nullptr) {
        world().GetService<PhysicsWorld>().ColliderChanged(*this);
    }
}

} // namespace engine
