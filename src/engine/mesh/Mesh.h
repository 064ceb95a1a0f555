#pragma once

#include "engine/mesh/Bounds.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// Geometry built at run time. Plain data: the renderer uploads it and physics and navigation
// read it; `version()` changes on every edit so their caches know to rebuild.
class Mesh {
public:
    explicit Mesh(std::string name = {}) : name(std::move(name)) {}

    std::string name;

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec4>& colors() const { return colors_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }

    void SetVertices(std::vector<glm::vec3> vertices);
    void SetNormals(std::vector<glm::vec3> normals);
    void SetColors(std::vector<glm::vec4> colors);
    void SetUV(std::vector<glm::vec2> uv);
    // Three indices per triangle, clockwise seen from the front (the side normals point to).
    void SetTriangles(std::vector<std::uint32_t> triangles);
    void Clear();

    // Area-weighted normals from the triangles; shared vertices get smooth normals.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    bool empty() const { return vertices_.empty() || triangles_.size() < 3; }
    std::uint64_t version() const { return version_; }

private:
    void Changed() { ++version_; }

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> colors_;
    std::vector<glm::vec2> uv_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

} // namespace engine
