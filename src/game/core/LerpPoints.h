#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace game {

// A polyline walked by distance: GetPosition(d) is the point d along it from the first point.
class LerpPoints {
public:
    // One segment: the distance along the line at its two ends, and its length.
    struct Unit {
        float start = 0.0f;
        float end = 0.0f;
        float distance = 0.0f;
    };

    LerpPoints() = default;
    explicit LerpPoints(std::vector<glm::vec3> points);

    // The last point for a distance outside 0..totalDistance or a line of fewer than two
    // points; the origin when there are no points at all.
    glm::vec3 GetPosition(float dst) const;

    const std::vector<glm::vec3>& points() const { return _points; }

    std::vector<Unit> units;
    float totalDistance = 0.0f;

private:
    std::vector<glm::vec3> _points;
};

} // namespace game
