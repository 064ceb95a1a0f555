#pragma once

#include <functional>

namespace engine {

// How a tween's progress (0 to 1) maps to its value's progress. The back and elastic eases
// overshoot, so their values leave 0..1 on the way.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A custom ease: any curve over 0..1, usually with f(0) = 0 and f(1) = 1.
using EaseFunction = std::function<float(float)>;

float EvaluateEase(Ease ease, float progress);

} // namespace engine
