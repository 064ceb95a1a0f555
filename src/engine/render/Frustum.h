#pragma once

#include "engine/mesh/Bounds.h"

#include <array>
#include <glm/glm.hpp>

namespace engine {

// The six planes of a view-projection matrix, to skip what a camera cannot see.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    bool Intersects(const Bounds& box) const;

private:
    // xyz the inward normal, w the offset.
    std::array<glm::vec4, 6> planes_;
};

} // namespace engine
