/*
 * Stores mesh arrays and keeps the triangle indices within the vertices, whichever of the two is
 * replaced. Vertices must therefore be set before the triangles that use them. Normals, colours
 * and UVs are taken at any length, so readers must compare sizes themselves. The setters, Clear
 * and RecalculateNormals raise the version; RecalculateBounds on its own does not.
 */
#include "engine/mesh/Mesh.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

Bounds TransformBounds(const Bounds& local, const glm::mat4& localToWorld) {
    // Only the centre takes the translation; the mat3 below leaves it out.
    const glm::vec3 center = glm::vec3(localToWorld * glm::vec4(local.center, 1.0f));
    const glm::mat3 linear(localToWorld);
    glm::vec3 extents(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // Adding absolute columns gives the farthest reach on each world axis. Extents (2, 1, 1)
        // turned 90 degrees about y become (1, 1, 2).
        extents += glm::abs(linear[axis]) * local.extents[axis];
    }
    return {center, extents};
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    // Every reader indexes vertices by the triangles, so they must never point past the end.
    const auto past =
        std::find_if(triangles_.begin(), triangles_.end(),
                     [this](std::uint32_t index) { return index >= vertices_.size(); });
    if (past != triangles_.end()) {
        spdlog::error("mesh '{}': its triangles use vertex {} but only {} vertices are left; "
                      "keeping no triangles",
                      name, *past, vertices_.size());
        // Cleared only after the message, because `past` points into this vector.
        triangles_.clear();
    }
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetColors(std::vector<glm::vec4> colors) {
    colors_ = std::move(colors);
    Changed();
}

void Mesh::SetUV(std::vector<glm::vec2> uv) {
    uv_ = std::move(uv);
    Changed();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    // 8 indices give 6 whole ones, and the last 2 are dropped.
    const size_t whole = triangles.size() - triangles.size() % 3;
    if (whole != triangles.size()) {
        spdlog::warn("mesh '{}': {} indices is not whole triangles; dropping the last {}", name,
                     triangles.size(), triangles.size() - whole);
        triangles.resize(whole);
    }
    for (const std::uint32_t index : triangles) {
        if (index >= vertices_.size()) {
            spdlog::error("mesh '{}': index {} is past its {} vertices; keeping no triangles", name,
                          index, vertices_.size());
            // Clearing ends the range being looped over, so the break must follow at once.
            triangles.clear();
            break;
        }
    }
    triangles_ = std::move(triangles);
    Changed();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = {};
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> normals(vertices_.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const std::uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Clockwise winding faces the viewer in a left-handed frame.
        const glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product is left unnormalized: its length is twice the triangle's area, which
        // is what weights the sum.
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex with no triangles, or only zero-area ones, has no direction to normalize and
        // gets straight up instead of NaN.
        normal = length > 1e-12f ? normal / length : glm::vec3(0, 1, 0);
    }
    normals_ = std::move(normals);
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box.
    glm::vec3 low = vertices_.front();
    glm::vec3 high = vertices_.front();
    for (const glm::vec3& vertex : vertices_) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    bounds_ = Bounds::FromMinMax(low, high);
}

} // namespace engine
