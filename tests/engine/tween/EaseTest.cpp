/*
 * Checks EvaluateEase, the function that turns an ease and a progress from 0 to 1 into an eased
 * value. Some tests sweep a table of eases for rules they share, such as the fixed end points and
 * the mirror relation between the In, Out and InOut forms. Others compare single points with known
 * numbers. Nothing is shared between tests but the constant ease list, so they can run in any
 * order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;
using engine::EvaluateEase;

// The list is kept by hand, so a new ease is only covered by the end point test once it is added
// here.
constexpr Ease EVERY_EASE[] = {
    Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (const Ease ease : EVERY_EASE) {
        // Failures inside the loop share the same source line, so the trace adds the number of the
        // ease that failed.
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(Ease, ProgressOutsideTheTweenIsClampedToItsEnds) {
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
    // Without the clamp InQuad would give 1.5 squared, which is 2.25.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, 1.5f), 1.0f);
}

struct KnownValue {
    Ease ease;
    float progress;
    float value;
};

// Values worked out by hand from each curve's formula.
TEST(Ease, CurvesPassThroughTheirKnownValues) {
    // Some of the sums: InOutQuad at 0.25 is 2 × 0.0625 = 0.125, InCirc at 0.6 is 1 - sqrt(1 -
    // 0.36) = 0.2, and InExpo at 0.5 is 2 to the power -5 = 0.03125.
    const KnownValue cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 1.0f - 0.70710678f},
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::InCirc, 0.6f, 0.2f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const KnownValue& known : cases) {
        SCOPED_TRACE(static_cast<int>(known.ease));
        EXPECT_NEAR(EvaluateEase(known.ease, known.progress), known.value, 1e-5f);
    }
}

// Each Out ease is its In ease turned half a turn, and each InOut ease is symmetric about
// the middle.
TEST(Ease, OutMirrorsInAndInOutIsSymmetric) {
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& family : families) {
        SCOPED_TRACE(static_cast<int>(family[0]));
        for (const float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
            // With the quad family at t = 0.3, In gives 0.49 at 0.7, so Out has to give 0.51.
            EXPECT_NEAR(EvaluateEase(family[1], t), 1.0f - EvaluateEase(family[0], 1.0f - t),
                        1e-4f);
            EXPECT_NEAR(EvaluateEase(family[2], t), 1.0f - EvaluateEase(family[2], 1.0f - t),
                        1e-4f);
        }
        // Symmetry leaves only one value for the middle, since f(0.5) = 1 - f(0.5) gives 0.5.
        EXPECT_NEAR(EvaluateEase(family[2], 0.5f), 0.5f, 1e-4f);
    }
}

TEST(Ease, BackAndElasticOvershootTheEnd) {
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.6f), 1.0f);
    // Back leaves the range at its start when easing in and at its end when easing out, so code
    // that uses the result must accept values below 0 and above 1.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.15f), 1.0f);
}

} // namespace
