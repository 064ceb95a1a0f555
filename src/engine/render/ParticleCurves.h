#pragma once

#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace engine {

// A start value: a constant, or a random pick between two constants, times a multiplier.
struct MinMaxCurve {
    float min = 0.0f;
    float max = 0.0f;
    float multiplier = 1.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : min(constant), max(constant) {}
    MinMaxCurve(float low, float high) : min(low), max(high) {}

    float Evaluate(float random01) const { return (min + (max - min) * random01) * multiplier; }
};

// A start colour: a constant, or a random blend between two colours.
struct MinMaxGradient {
    glm::vec4 min{1.0f};
    glm::vec4 max{1.0f};

    MinMaxGradient() = default;
    MinMaxGradient(glm::vec4 constant) : min(constant), max(constant) {}
    MinMaxGradient(glm::vec4 low, glm::vec4 high) : min(low), max(high) {}

    glm::vec4 Evaluate(float random01) const { return min + (max - min) * random01; }
};

// A value over a particle's life, 0 at birth to 1 at death: straight lines between keys.
struct LifetimeCurve {
    std::vector<std::pair<float, float>> keys{{0.0f, 1.0f}, {1.0f, 1.0f}};

    LifetimeCurve() = default;
    LifetimeCurve(float start, float end) : keys{{0.0f, start}, {1.0f, end}} {}
    float Evaluate(float life01) const;
};

// A colour over a particle's life: straight blends between keys.
struct LifetimeGradient {
    std::vector<std::pair<float, glm::vec4>> keys{{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f)}};

    LifetimeGradient() = default;
    LifetimeGradient(glm::vec4 start, glm::vec4 end) : keys{{0.0f, start}, {1.0f, end}} {}
    glm::vec4 Evaluate(float life01) const;
};

} // namespace engine
