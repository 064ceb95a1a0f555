#pragma once

#include "game/core/LerpPoints.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

// A smooth path through a list of points: cubic Bézier pieces between them, sampled into a
// polyline walked by distance.
class CurvePath {
public:
    // A point the path passes through, with its incoming and outgoing control points.
    struct Anchor {
        glm::vec3 main{0.0f};
        glm::vec3 node0{0.0f};
        glm::vec3 node1{0.0f};
    };

    // Adds a lead-in point before the first and a lead-out point after the last to points,
    // which only shape the first and last tangents. Each piece gets `resolution` samples.
    CurvePath(std::vector<glm::vec3>& points, glm::vec3 startDir, glm::vec3 endDir, int resolution);

    // The point dst along the sampled path.
    glm::vec3 GetPosition(float dst) const { return lerpPoints.GetPosition(dst); }

    float totalDistance = 0.0f;
    LerpPoints lerpPoints;
    std::vector<Anchor> anchors;

private:
    void MakeAnchors(const std::vector<glm::vec3>& points);
    std::vector<glm::vec3> Sample(int resolution) const;
};

} // namespace game
