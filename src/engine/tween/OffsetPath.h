#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

// Offsets from a start value visited at even steps of a tween, from 0 back to 0: the shapes
// of shakes and punches.
class OffsetPath {
public:
    static OffsetPath Shake(float duration, glm::vec3 strength, int vibrato, float randomness,
                            bool fadeOut);
    static OffsetPath Punch(float duration, glm::vec3 punch, int vibrato, float elasticity);

    // The offset at a progress of 0 to 1, eased in and out between the points.
    glm::vec3 At(float progress) const;
    const std::vector<glm::vec3>& points() const { return points_; }

private:
    explicit OffsetPath(std::vector<glm::vec3> points) : points_(std::move(points)) {}

    std::vector<glm::vec3> points_;
};

} // namespace engine
