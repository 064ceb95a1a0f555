#pragma once

#include "game/core/MF.h"

#include <glm/glm.hpp>

namespace game {

// A quadratic Bézier path through a, b (control) and c along which pedestrians stand in
// pairs or alternate sides, spread over 5 %..95 % of it.
struct CorridorPath {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    glm::vec3 c{0.0f};

    static constexpr float FIRST = 0.05f;
    static constexpr float LAST = 0.95f;
    static constexpr float TANGENT_STEP = 0.05f;

    // The parameter of place j of count along the path.
    static float Parameter(int j, int count) {
        const float share =
            count > 1 ? static_cast<float>(j) / static_cast<float>(count - 1) : 0.0f;
        return MF::Lerp(FIRST, LAST, share);
    }
    glm::vec3 Point(float p) const { return MF::QuadraticLerp(a, b, c, p); }
    // Across the path at p: its direction turned 90° about the vertical.
    glm::vec3 Side(float p) const {
        const glm::vec3 along = MF::Normalized(Point(p + TANGENT_STEP) - Point(p - TANGENT_STEP));
        return MF::DirToRotatedDir(along, {0.0f, 1.0f, 0.0f}, 90.0f);
    }
};

} // namespace game
