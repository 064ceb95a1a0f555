/*
 * Maps a tween's progress to eased progress with pure functions that share no state. EvaluateEase
 * clamps its input and picks either a power curve or the evaluator of a curve family. Each family
 * evaluator names its in and out forms and leaves the in-out form to the default branch, so a new
 * member of a family needs its own case there.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// The classic overshoot of the back eases: about 10% past the end.
constexpr float BACK_OVERSHOOT = 1.70158f;
// The in-out form halves the height of its curve, so it takes a larger constant, about 2.595, to
// keep a visible overshoot.
constexpr float BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525f;
// Periods of the elastic eases, in units of the tween's length.
constexpr float ELASTIC_PERIOD = 2.0f * PI / 3.0f;
constexpr float ELASTIC_IN_OUT_PERIOD = 2.0f * PI / 4.5f;

// Repeated multiplication accepts the negative bases that the back ease passes in. An exponent of
// 0 gives 1.
float Power(float t, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) {
        result *= t;
    }
    return result;
}

float InPower(float t, int exponent) {
    return Power(t, exponent);
}

// The in curve turned around both axes: at t = 0.5 with exponent 2 it gives 1 - 0.25 = 0.75.
float OutPower(float t, int exponent) {
    return 1.0f - Power(1.0f - t, exponent);
}

// Two half-size curves that meet at 0.5. With exponent 3, t = 0.25 gives 4 * 0.015625 = 0.0625 and
// t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
float InOutPower(float t, int exponent) {
    return t < 0.5f ? Power(2.0f, exponent - 1) * Power(t, exponent)
                    : 1.0f - Power(-2.0f * t + 2.0f, exponent) / 2.0f;
}

// Four parabolas joined where they touch 1. The strength is step squared, so the first one reaches
// 1 exactly at t = 1 / 2.75. Changing one constant alone would open a jump between the arcs.
float OutBounce(float t) {
    constexpr float strength = 7.5625f;
    constexpr float step = 2.75f;
    if (t < 1.0f / step) {
        return strength * t * t;
    }
    if (t < 2.0f / step) {
        // Shifts t to the middle of this arc, where the value is lowest (0.75). At the arc's edges
        // the square adds 0.25, which brings it back to 1.
        t -= 1.5f / step;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / step) {
        t -= 2.25f / step;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / step;
    return strength * t * t + 0.984375f;
}

float Exponential(float t) {
    return std::pow(2.0f, t);
}

float EvaluateSine(Ease ease, float t) {
    switch (ease) {
    case Ease::InSine:
        return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * PI / 2.0f);
    default:
        return -(std::cos(PI * t) - 1.0f) / 2.0f;
    }
}

float EvaluateExpo(Ease ease, float t) {
    // The powers of two do not reach 0: at t = 0 the in curve would give 2^-10, about 0.001.
    // Pinning both ends makes the tween start and finish exactly.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    switch (ease) {
    case Ease::InExpo:
        return Exponential(10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - Exponential(-10.0f * t);
    default:
        return t < 0.5f ? Exponential(20.0f * t - 10.0f) / 2.0f
                        : (2.0f - Exponential(-20.0f * t + 10.0f)) / 2.0f;
    }
}

float EvaluateCirc(Ease ease, float t) {
    // Rounding can push the value slightly below 0, where the square root would be NaN.
    const auto root = [](float value) { return std::sqrt(std::max(0.0f, value)); };
    switch (ease) {
    case Ease::InCirc:
        return 1.0f - root(1.0f - t * t);
    case Ease::OutCirc:
        return root(1.0f - (t - 1.0f) * (t - 1.0f));
    default:
        return t < 0.5f ? (1.0f - root(1.0f - 4.0f * t * t)) / 2.0f
                        : (root(1.0f - Power(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
    }
}

float EvaluateBack(Ease ease, float t) {
    constexpr float c1 = BACK_OVERSHOOT;
    constexpr float c2 = BACK_IN_OUT_OVERSHOOT;
    switch (ease) {
    case Ease::InBack:
        // The two factors differ by 1, so the curve still ends at 1. On the way it dips below 0: t
        // = 0.5 gives about -0.088.
        return (c1 + 1.0f) * t * t * t - c1 * t * t;
    case Ease::OutBack:
        return 1.0f + (c1 + 1.0f) * Power(t - 1.0f, 3) + c1 * Power(t - 1.0f, 2);
    default:
        return t < 0.5f
                   ? (Power(2.0f * t, 2) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                   : (Power(2.0f * t - 2.0f, 2) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) /
                         2.0f;
    }
}

float EvaluateElastic(Ease ease, float t) {
    // The swing is scaled by a power of two that does not vanish at the ends, so they are pinned
    // here as well.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    switch (ease) {
    case Ease::InElastic:
        // The power is the growing size of the swing and the sine its direction. The constant
        // multiplies the angle, so a full swing passes whenever 10t grows by 3, which is 0.3 of
        // the tween.
        return -Exponential(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ELASTIC_PERIOD);
    case Ease::OutElastic:
        return Exponential(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * ELASTIC_PERIOD) + 1.0f;
    default:
        return t < 0.5f ? -(Exponential(20.0f * t - 10.0f) *
                            std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT_PERIOD)) /
                              2.0f
                        : (Exponential(-20.0f * t + 10.0f) *
                           std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT_PERIOD)) /
                                  2.0f +
                              1.0f;
    }
}

// All forms reuse OutBounce: the in form mirrors it, and the in-out form plays the mirrored and
// the plain curve at double speed and half height. At t = 0.25 that is (1 - 0.765625) / 2, about
// 0.117.
float EvaluateBounce(Ease ease, float t) {
    switch (ease) {
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    default:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
}

} // namespace

float EvaluateEase(Ease ease, float progress) {
    // Progress outside 0..1 holds the end values, so the curves below can rely on that range.
    const float t = std::clamp(progress, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
    case Ease::OutSine:
    case Ease::InOutSine:
        return EvaluateSine(ease, t);
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
        return EvaluateExpo(ease, t);
    case Ease::InCirc:
    case Ease::OutCirc:
    case Ease::InOutCirc:
        return EvaluateCirc(ease, t);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
        return EvaluateBack(ease, t);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return EvaluateElastic(ease, t);
    case Ease::InBounce:
    case Ease::OutBounce:
    case Ease::InOutBounce:
        return EvaluateBounce(ease, t);
    }
    // Reached only by a value that is none of the enumerators, which is then treated as linear.
    return t;
}

} // namespace engine
