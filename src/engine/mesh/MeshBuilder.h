#pragma once

#include "engine/mesh/Mesh.h"

#include <memory>
#include <string>

namespace engine {

// Merges parts into one mesh with a colour per part, so a prop made of many pieces is drawn as
// one instanced mesh instead of one draw item per piece.
class MeshBuilder {
public:
    // Adds `part` moved by `transform`, every vertex in `color`. A mirroring transform keeps the
    // triangles facing out.
    void Append(const Mesh& part, const glm::mat4& transform, glm::vec4 color);
    bool empty() const { return triangles_.empty(); }
    // The merged mesh, with its bounds; the builder is left empty.
    std::shared_ptr<Mesh> Build(std::string name);

private:
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> colors_;
    std::vector<std::uint32_t> triangles_;
};

} // namespace engine
