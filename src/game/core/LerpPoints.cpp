#include "game/core/LerpPoints.h"

#include <algorithm>
#include <spdlog/spdlog.h>
#include <utility>

namespace game {

LerpPoints::LerpPoints(std::vector<glm::vec3> points) : _points(std::move(points)) {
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

glm::vec3 LerpPoints::GetPosition(float dst) const {
    if (_points.empty()) {
        return glm::vec3(0.0f);
    }
    // Ends never decrease, so the first unit ending at or after dst is the first that can
    // hold it; if it starts beyond dst, no unit does.
    const auto found = std::lower_bound(units.begin(), units.end(), dst,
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

} // namespace game
