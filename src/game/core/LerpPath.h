#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <spdlog/spdlog.h>
#include <utility>
#include <vector>

namespace game {

// A polyline walked by distance: GetPosition(d) is the point d along it from the first point.
// LerpPoints and LerpPointsV2 are this over 3D and 2D points.
template <class Point> class LerpPath {
public:
    // One segment: the distance along the line at its two ends, and its length.
    struct Unit {
        float start = 0.0f;
        float end = 0.0f;
        float distance = 0.0f;
    };

    LerpPath() = default;
    explicit LerpPath(std::vector<Point> points) : _points(std::move(points)) {
        if (_points.empty()) {
            spdlog::warn("LerpPoints: built over no points, every position is the origin");
            return;
        }
        units.reserve(_points.size() - 1);
        for (size_t i = 0; i + 1 < _points.size(); ++i) {
            const float length = glm::distance(_points[i], _points[i + 1]);
            units.push_back({totalDistance, totalDistance + length, length});
            totalDistance += length;
        }
    }

    // The last point for a distance outside 0..totalDistance or a line of fewer than two
    // points; the origin when there are no points at all.
    Point GetPosition(float dst) const {
        if (_points.empty()) {
            return Point(0.0f);
        }
        // Ends never decrease, so the first unit ending at or after dst is the first that can
        // hold it; if it starts beyond dst, no unit does.
        const auto found =
            std::lower_bound(units.begin(), units.end(), dst,
                             [](const Unit& unit, float at) { return unit.end < at; });
        if (found == units.end() || !(found->start <= dst)) {
            return _points.back();
        }
        const size_t index = static_cast<size_t>(found - units.begin());
        const float fraction = found->distance > 0.0f
                                   ? std::clamp((dst - found->start) / found->distance, 0.0f, 1.0f)
                                   : 0.0f;
        return glm::mix(_points[index], _points[index + 1], fraction);
    }

    const std::vector<Point>& points() const { return _points; }

    std::vector<Unit> units;
    float totalDistance = 0.0f;

private:
    std::vector<Point> _points;
};

} // namespace game
