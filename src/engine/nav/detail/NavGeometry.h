#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class NavMeshSurface;
class World;

namespace detail {

// World-space triangles a navmesh is built from.
struct NavGeometry {
    std::vector<float> vertices; // x, y, z per vertex
    std::vector<int> triangles;  // three vertex indices per triangle
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    bool empty() const { return triangles.empty(); }
};

// The solid, static or kinematic colliders the surface includes, as triangles.
NavGeometry CollectGeometry(World& world, const NavMeshSurface& surface);

} // namespace detail
} // namespace engine
