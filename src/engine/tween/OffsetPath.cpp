/*
 * Builds the points that a shake or punch passes through and blends between them. Both factories
 * put a zero offset first and last, which is what brings the moved value back to its start. Random
 * numbers are drawn only while a shake is built, so At gives the same answer for the same progress
 * every time.
 */
#include "engine/tween/OffsetPath.h"

#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

// Swings per second times seconds, rounded: 10 over 0.5 s gives 5. Very short paths still get 2.
int SwingCount(float duration, int vibrato) {
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

// Keeps a direction in the axes that have strength, so a shake about one axis stays on it.
glm::vec3 OnStrengthAxes(glm::vec3 direction, glm::vec3 strength, glm::vec3 fallback) {
    // The comparisons turn into 1 or 0 and so mask out the axes without strength.
    const glm::vec3 kept =
        direction * glm::vec3(strength.x != 0.0f, strength.y != 0.0f, strength.z != 0.0f);
    const float length = glm::length(kept);
    // A direction that lies almost wholly on masked axes leaves too little to normalize, so the
    // fallback is used.
    return length > 1e-4f ? kept / length : fallback;
}

glm::vec3 AnyPerpendicular(glm::vec3 direction) {
    // The cross product of nearly parallel vectors is close to 0, so a direction near the x axis
    // is crossed with y instead.
    const glm::vec3 other = std::abs(direction.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(direction, other));
}

// The reverse of `previous`, turned by up to `randomness` degrees about a random axis.
glm::vec3 NextShakeDirection(glm::vec3 previous, float randomness) {
    const glm::vec3 reverse = -previous;
    const float spin = Random::Range(0.0f, 360.0f);
    // The axis is perpendicular to the reverse, so the turn below is exactly the angle away from
    // it.
    const glm::vec3 axis = glm::angleAxis(glm::radians(spin), reverse) * AnyPerpendicular(reverse);
    const float turn = Random::Range(-randomness, randomness);
    return glm::normalize(glm::angleAxis(glm::radians(turn), axis) * reverse);
}

} // namespace

OffsetPath OffsetPath::Shake(float duration, glm::vec3 strength, int vibrato, float randomness,
                             bool fadeOut) {
    const int swings = SwingCount(duration, vibrato);
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    // Fallback for the first direction: the axis of greatest strength, with ties going to x, then
    // y.
    const glm::vec3 strongest =
        glm::abs(strength).x >= glm::abs(strength).y && glm::abs(strength).x >= glm::abs(strength).z
            ? glm::vec3(1, 0, 0)
            : (glm::abs(strength).y >= glm::abs(strength).z ? glm::vec3(0, 1, 0)
                                                            : glm::vec3(0, 0, 1));
    std::vector<glm::vec3> points{glm::vec3(0.0f)};
    glm::vec3 direction = OnStrengthAxes(Random::onUnitSphere(), strength, strongest);
    for (int swing = 0; swing < swings; ++swing) {
        if (swing > 0) {
            direction = OnStrengthAxes(NextShakeDirection(direction, spread), strength, -direction);
        }
        // Four swings fade as 1, 0.75, 0.5, 0.25, so the last one still moves.
        const float fade =
            fadeOut ? 1.0f - static_cast<float>(swing) / static_cast<float>(swings) : 1.0f;
        points.push_back(direction * strength * fade);
    }
    points.emplace_back(0.0f);
    return OffsetPath(std::move(points));
}

OffsetPath OffsetPath::Punch(float duration, glm::vec3 punch, int vibrato, float elasticity) {
    const int swings = SwingCount(duration, vibrato);
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<glm::vec3> points{glm::vec3(0.0f)};
    for (int swing = 0; swing < swings; ++swing) {
        const float fade = 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
        const bool outwards = swing % 2 == 0;
        // With punch 1, elasticity 0.5 and four swings the points are 1, -0.375, 0.5 and -0.125.
        points.push_back(punch * fade * (outwards ? 1.0f : -back));
    }
    points.emplace_back(0.0f);
    return OffsetPath(std::move(points));
}

glm::vec3 OffsetPath::At(float progress) const {
    if (points_.size() < 2) {
        return glm::vec3(0.0f);
    }
    const float segments = static_cast<float>(points_.size() - 1);
    // Five points make four segments, so progress 0.625 gives 2.5: halfway from point 2 to point
    // 3.
    const float along = std::clamp(progress, 0.0f, 1.0f) * segments;
    // At progress 1 the index would be the last point, which has no successor. The cap keeps index
    // + 1 valid and leaves within at 1.
    const size_t index = std::min(static_cast<size_t>(along), points_.size() - 2);
    const float within = along - static_cast<float>(index);
    const float smooth = within * within * (3.0f - 2.0f * within);
    return glm::mix(points_[index], points_[index + 1], smooth);
}

} // namespace engine
