#pragma once

#include "game/level/CurbSize.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace game {

// The road surface and curb meshes over a list of rows. Curb quads share no vertices, so each
// face keeps its own flat normals.
class RoadMeshes {
public:
    // Two vertices per row across `width`, v running 0..1 along the road.
    static std::shared_ptr<engine::Mesh> Road(const std::vector<glm::vec3>& rows, float width);

    // Three faces per side per row span (inner wall, top, outer wall down to bordBottom, a
    // world height) and a cap closing the start; the far end stays open.
    static std::shared_ptr<engine::Mesh> Curbs(const std::vector<glm::vec3>& rows, float halfWidth,
                                               const CurbSize& curbs, float bordBottom);
};

} // namespace game
