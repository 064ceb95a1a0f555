#pragma once

#include <vector>

namespace game {

// One key of a curve: the value at a time.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
};

// A curve through keys, straight between neighbours and flat before the first and after the
// last; the keys are kept sorted by time.
class KeyCurve {
public:
    KeyCurve() = default;
    explicit KeyCurve(std::vector<CurveKey> keys);

    float Evaluate(float time) const;
    // The time of the last key; 0 for a curve without keys.
    float lastTime() const;
    const std::vector<CurveKey>& keys() const { return keys_; }

private:
    std::vector<CurveKey> keys_;
};

} // namespace game
