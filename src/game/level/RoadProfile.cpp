/*
 * Markers and Rows both walk in fixed steps and then fit the exact end in, so the last step may be
 * shorter or longer than the rest. The round limits stop a step too small to reach the end.
 */
#include "game/level/RoadProfile.h"

#include "engine/random/Random.h"
#include "game/core/CurvePath.h"

namespace game {

std::vector<glm::vec3> RoadProfile::Markers(float length, float interval, float startY, float yMin,
                                            float yMax) {
    std::vector<glm::vec3> markers{{0.0f, startY, -RUN_IN}, {0.0f, startY, 0.0f}};
    float sum = 0.0f;
    for (int round = 0; round < MAX_MARKERS; ++round) {
        sum += interval;
        if (sum >= length) {
            const glm::vec3 end{0.0f, startY, length};
            // With an interval of 30, a length of 110 overshoots by 10 and is added after 90,
            // while a length of 100 overshoots by 20 and takes the place of 90.
            if (sum - length < interval / 2.0f) {
                markers.push_back(end);
            } else {
                markers.back() = end;
            }
            break;
        }
        markers.push_back({0.0f, engine::Random::Range(yMin, yMax), sum});
    }
    return markers;
}

std::vector<glm::vec3> RoadProfile::Rows(const CurvePath& curve, float plankLength) {
    const float total = curve.totalDistance;
    std::vector<glm::vec3> rows{curve.GetPosition(FIRST_ROW)};
    float along = FIRST_ROW;
    for (int round = 0; round < MAX_ROWS; ++round) {
        along += plankLength;
        if (along >= total) {
            const glm::vec3 end = curve.GetPosition(total);
            if (along - total < plankLength / 2.0f) {
                rows.push_back(end);
            } else {
                rows.back() = end;
            }
            break;
        }
        rows.push_back(curve.GetPosition(along));
    }
    return rows;
}

} // namespace game
