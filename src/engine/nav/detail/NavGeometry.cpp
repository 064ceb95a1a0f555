/*
 * Gathers the triangles of the colliders a surface includes into one flat vertex and index buffer,
 * with a box around them. Each collider passes a filter, writes its triangles into scratch
 * vectors, and is merged only once its vertices have been checked. Merging shifts the collider's
 * own indices to their place in the shared buffer and grows the box.
 */
#include "engine/nav/detail/NavGeometry.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <spdlog/spdlog.h>

namespace engine::detail {

namespace {

// Walkers and carved boxes are what the navmesh is for, not what it is made of.
bool BelongsToAgentOrObstacle(const Transform& transform) {
    // The walk starts at the collider's own object and climbs to the root, so a collider on a
    // child of an agent is left out too.
    for (const Transform* at = &transform; at != nullptr; at = at->parent()) {
        const GameObject& object = at->gameObject();
        if (object.GetComponent<NavMeshAgent>() != nullptr ||
            object.GetComponent<NavMeshObstacle>() != nullptr) {
            return true;
        }
    }
    return false;
}

bool Included(const Collider& collider, const NavMeshSurface& surface) {
    if (collider.isTrigger() ||
        (surface.layerMask & LayerMask::Bit(collider.gameObject().layer)) == 0) {
        return false;
    }
    if (surface.collectObjects == NavMeshSurface::CollectObjects::Children &&
        !collider.transform().IsChildOf(surface.transform())) {
        return false;
    }
    // The simulation moves a body that is not kinematic, so a mesh built around it would soon be
    // out of date.
    if (const Rigidbody* body = collider.attachedRigidbody();
        body != nullptr && !body->isKinematic()) {
        return false;
    }
    return !BelongsToAgentOrObstacle(collider.transform());
}

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

NavGeometry CollectGeometry(World& world, const NavMeshSurface& surface) {
    NavGeometry geometry;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (const Collider* collider : world.FindObjectsOfType<Collider>()) {
        if (!Included(*collider, surface)) {
            continue;
        }
        vertices.clear();
        indices.clear();
        collider->AppendWorldTriangles(vertices, indices);
        // Taken before this collider's vertices are added: with 8 already stored, its index 2
        // becomes 10.
        const int base = geometry.vertexCount();
        bool finite = true;
        for (const glm::vec3& vertex : vertices) {
            finite = finite && Finite(vertex);
        }
        // One bad vertex drops the whole collider before anything is merged, as the bounds later
        // size the tile grid.
        if (!finite) {
            spdlog::warn("navmesh: collider on '{}' has a vertex that is not a finite number; "
                         "left out",
                         collider->gameObject().name);
            continue;
        }
        for (const glm::vec3& vertex : vertices) {
            // Without this seed the zero defaults would stretch the box to the origin.
            if (geometry.vertices.empty()) {
                geometry.min = geometry.max = vertex;
            }
            geometry.min = glm::min(geometry.min, vertex);
            geometry.max = glm::max(geometry.max, vertex);
            geometry.vertices.insert(geometry.vertices.end(), {vertex.x, vertex.y, vertex.z});
        }
        for (const std::uint32_t index : indices) {
            geometry.triangles.push_back(base + static_cast<int>(index));
        }
    }
    return geometry;
}

} // namespace engine::detail
