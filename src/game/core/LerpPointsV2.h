#pragma once

#include "game/core/LerpPoints.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

// LerpPoints over 2D points.
class LerpPointsV2 {
public:
    using Unit = LerpPoints::Unit;

    LerpPointsV2() = default;
    explicit LerpPointsV2(std::vector<glm::vec2> points);

    // The last point for a distance outside 0..totalDistance or a line of fewer than two
    // points; the origin when there are no points at all.
    glm::vec2 GetPosition(float dst) const;

    const std::vector<glm::vec2>& points() const { return _points; }

    std::vector<Unit> units;
    float totalDistance = 0.0f;

private:
    std::vector<glm::vec2> _points;
};

} // namespace game
