/*
 * Interpolates lifetime curves and gradients through one shared template, with life clamped to 0
 * to 1; a curve without keys gives 1.
 */
#include "engine/render/ParticleCurves.h"

#include <algorithm>

namespace engine {

namespace {

template <class Value>
Value EvaluateKeys(const std::vector<std::pair<float, Value>>& keys, float at, Value fallback) {
    if (keys.empty()) {
        return fallback;
    }
    if (at <= keys.front().first) {
        return keys.front().second;
    }
    // Keys must be in rising time order, because the first one at or past `at` closes the segment:
    // keys (0, 1) and (0.5, 3) at 0.25 give 2.
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto& [time, value] = keys[i];
        if (at <= time) {
            const auto& [previousTime, previousValue] = keys[i - 1];
            const float span = time - previousTime;
            const float fraction = span > 0.0f ? (at - previousTime) / span : 1.0f;
            return previousValue + (value - previousValue) * fraction;
        }
    }
    return keys.back().second;
}

} // namespace

float LifetimeCurve::Evaluate(float life01) const {
    return EvaluateKeys(keys, std::clamp(life01, 0.0f, 1.0f), 1.0f);
}

glm::vec4 LifetimeGradient::Evaluate(float life01) const {
    return EvaluateKeys(keys, std::clamp(life01, 0.0f, 1.0f), glm::vec4(1.0f));
}

} // namespace engine
