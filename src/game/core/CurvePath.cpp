/*
 * Turns a list of points into a smooth path measured by distance. The constructor extends the list
 * at both ends, MakeAnchors derives control points from each point's neighbours, and Sample
 * evaluates the cubic pieces into the polyline that LerpPoints holds.
 */
#include "game/core/CurvePath.h"

#include "game/core/MF.h"

#include <spdlog/spdlog.h>

namespace game {

CurvePath::CurvePath(std::vector<glm::vec3>& points, glm::vec3 startDir, glm::vec3 endDir,
                     int resolution) {
    // Fewer than two points give no segment to measure, so this path leaves points unextended and
    // anchors empty.
    if (points.size() < 2) {
        spdlog::warn("CurvePath: {} point(s) make no curve; the path is the points as given",
                     points.size());
        lerpPoints = LerpPoints(points);
        totalDistance = lerpPoints.totalDistance;
        return;
    }
    if (resolution < 1) {
        spdlog::warn("CurvePath: resolution {} takes no samples, using 1", resolution);
        resolution = 1;
    }
    // With points (0,0,0) and (3,0,0) and startDir (0,0,1), the lead-in is (0,0,-3). It goes into
    // the caller's own vector, which ends up two points longer.
    const glm::vec3 leadIn = points[0] - startDir * glm::distance(points[1], points[0]);
    points.insert(points.begin(), leadIn);
    const size_t last = points.size() - 1;
    const glm::vec3 leadOut = points[last] + endDir * glm::distance(points[last], points[last - 1]);
    points.push_back(leadOut);

    MakeAnchors(points);
    lerpPoints = LerpPoints(Sample(resolution));
    totalDistance = lerpPoints.totalDistance;
}

void CurvePath::MakeAnchors(const std::vector<glm::vec3>& points) {
    anchors.reserve(points.size() - 2);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const glm::vec3 previous = points[i - 1];
        const glm::vec3 current = points[i];
        const glm::vec3 next = points[i + 1];
        // Both directions are normalised before adding, so a long neighbouring segment doesn't
        // pull the tangent its way.
        const glm::vec3 tangent =
            MF::Normalized(MF::Normalized(current - previous) + MF::Normalized(next - current));
        // Handles are a third of the adjacent segment: lengths 3 and 6 put node0 1 behind and
        // node1 2 ahead.
        anchors.push_back({current, current - tangent * glm::distance(current, previous) / 3.0f,
                           current + tangent * glm::distance(next, current) / 3.0f});
    }
}

std::vector<glm::vec3> CurvePath::Sample(int resolution) const {
    std::vector<glm::vec3> samples;
    samples.reserve((anchors.size() - 1) * static_cast<size_t>(resolution) + 1);
    for (size_t k = 0; k + 1 < anchors.size(); ++k) {
        const Anchor& from = anchors[k];
        const Anchor& to = anchors[k + 1];
        // Stops short of t = 1, which is the next piece's t = 0; the final end is added after the
        // loop. Three anchors at resolution 4 give 9 samples.
        for (int step = 0; step < resolution; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(resolution);
            samples.push_back(MF::CubicCurve(from.main, from.node1, to.node0, to.main, t));
        }
    }
    const Anchor& beforeEnd = anchors[anchors.size() - 2];
    const Anchor& end = anchors.back();
    samples.push_back(MF::CubicCurve(beforeEnd.main, beforeEnd.node1, end.node0, end.main, 1.0f));
    return samples;
}

} // namespace game
