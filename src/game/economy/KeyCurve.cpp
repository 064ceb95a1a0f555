/*
 * Evaluates a piecewise linear curve by walking the sorted keys to the first segment that ends at
 * or after the given time.
 */
#include "game/economy/KeyCurve.h"

#include <algorithm>

namespace game {

KeyCurve::KeyCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Keys with equal times keep the order given, which makes a jump: with (1, 10) then (1, 20),
    // time 1 gives 10 and just after it the curve goes on from 20.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float KeyCurve::Evaluate(const float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    for (size_t i = 1; i < keys_.size(); ++i) {
        const CurveKey& from = keys_[i - 1];
        const CurveKey& to = keys_[i];
        if (time <= to.time) {
            const float span = to.time - from.time;
            const float t = span > 0.0f ? (time - from.time) / span : 1.0f;
            return from.value + (to.value - from.value) * t;
        }
    }
    return keys_.back().value;
}

float KeyCurve::lastTime() const {
    return keys_.empty() ? 0.0f : keys_.back().time;
}

} // namespace game
