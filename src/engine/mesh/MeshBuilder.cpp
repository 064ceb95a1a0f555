/*
 * Collects transformed parts in shared arrays, shifting each part's indices past the vertices
 * already there, and Build moves the arrays into a new Mesh.
 */
#include "engine/mesh/MeshBuilder.h"

namespace engine {

void MeshBuilder::Append(const Mesh& part, const glm::mat4& transform, const glm::vec4 color) {
    // Works on a copy, so filling in missing normals leaves the caller's part unchanged.
    Mesh shaded = part;
    if (shaded.normals().size() != shaded.vertices().size()) {
        shaded.RecalculateNormals();
    }
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    // The inverse transpose keeps normals perpendicular under uneven scale; it needs a transform
    // with no zero scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < shaded.vertices().size(); ++i) {
        vertices_.push_back(glm::vec3(transform * glm::vec4(shaded.vertices()[i], 1.0f)));
        const glm::vec3 normal = normalMatrix * shaded.normals()[i];
        const float length = glm::length(normal);
        normals_.push_back(length > 0.0f ? normal / length : normal);
        colors_.push_back(color);
    }
    // A negative determinant means mirroring, which reverses winding; swapping the last two
    // indices turns it back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    const std::vector<std::uint32_t>& triangles = shaded.triangles();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        triangles_.push_back(first + triangles[i]);
        triangles_.push_back(first + triangles[mirrored ? i + 2 : i + 1]);
        triangles_.push_back(first + triangles[mirrored ? i + 1 : i + 2]);
    }
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    // Vertices go in before triangles, since SetTriangles rejects indices past the current
    // vertices.
    mesh->SetVertices(std::move(vertices_));
    mesh->SetNormals(std::move(normals_));
    mesh->SetColors(std::move(colors_));
    mesh->SetTriangles(std::move(triangles_));
    mesh->RecalculateBounds();
    // A moved-from vector has unspecified contents, so clearing makes the builder reliably empty.
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    triangles_.clear();
    return mesh;
}

} // namespace engine
