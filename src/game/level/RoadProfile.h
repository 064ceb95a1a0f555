#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace game {

class CurvePath;

// The road's height profile and the rows its meshes are cut into.
class RoadProfile {
public:
    static constexpr int MAX_MARKERS = 1000;
    static constexpr int MAX_ROWS = 999;
    // The road starts this far behind the origin, flat up to z = 0.
    static constexpr float RUN_IN = 25.0f;
    // The first row sits just past the curve's start, not on it.
    static constexpr float FIRST_ROW = 0.01f;

    // Markers along +z every `interval` with a random height in [yMin, yMax]; the first two
    // and the end marker (at z = length) sit at startY. An end closer than half an interval
    // past the last marker is appended, a farther one replaces that marker.
    static std::vector<glm::vec3> Markers(float length, float interval, float startY, float yMin,
                                          float yMax);

    // Points every plankLength along the curve from FIRST_ROW; the last one always lies at the
    // curve's end, unless the row cap ran out first.
    static std::vector<glm::vec3> Rows(const CurvePath& curve, float plankLength);
};

} // namespace game
