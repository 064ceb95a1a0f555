/*
 * Runs tables of inputs and expected results through the helpers that round decimals, wrap
 * integers and handle angles in degrees. No state passes between tests, so a row can be added
 * without affecting the others, and a failing row prints its inputs.
 */
#include "game/core/MF.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using game::MF;

struct TruncateCase {
    float value;
    int decimals;
    float expected;
};

// Despite the name it rounds: 0.125 at two decimals is 12.5 hundredths, a tie that goes to the
// even 12, while 0.375 is 37.5 and goes to 38. Both are exact in binary, so these are true ties.
TEST(MFTruncate, RoundsHalvesToTheEvenNeighbourAndClampsTheDecimalCount) {
    const TruncateCase cases[] = {
        {2.5f, 0, 2.0f},
        {3.5f, 0, 4.0f},
        {-2.5f, 0, -2.0f},
        {-3.5f, 0, -4.0f},
        {0.5f, 0, 0.0f},
        {2.51f, 0, 3.0f},
        {0.125f, 2, 0.12f},
        {-0.125f, 2, -0.12f},
        {0.375f, 2, 0.38f},
        {1.23456f, 3, 1.235f},
        {1.0263f, 3, 1.026f},
        // A negative count rounds to whole numbers, a count above 10 keeps 10 decimals.
        {2.7f, -3, 3.0f},
        {0.1f, 25, 0.1f},
    };
    for (const TruncateCase& c : cases) {
        EXPECT_FLOAT_EQ(MF::Truncate(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals << " decimals";
    }
}

TEST(MFTruncate, ShortFloatKeepsTwoDecimals) {
    EXPECT_FLOAT_EQ(MF::ShortFloat(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(MF::ShortFloat(0.135f), 0.14f);
    EXPECT_FLOAT_EQ(MF::ShortFloat(-7.0049f), -7.0f);
}

// Shared by two tests: a is the value, b the divisor or the length.
struct IntegerCase {
    int a;
    int b;
    int expected;
};

// The divisor's sign plays no part: -7 by 5 leaves -2, and 7 by -5 leaves 2. A negative result
// cannot serve as an index.
TEST(MFLoopInteger, RemainderTakesTheSignOfTheRawValue) {
    const IntegerCase cases[] = {
        {14, 5, 4},
        {-1, 5, -1},
        {10, 5, 0},
        {-7, 5, -2},
        {7, -5, 2},
        {3, 7, 3},
        // No division by zero: a defined 0.
        {3, 0, 0},
        // The lowest int divided by -1 would overflow.
        {INT_MIN, -1, 0},
    };
    for (const IntegerCase& c : cases) {
        EXPECT_EQ(MF::LoopInteger(c.a, c.b), c.expected) << c.a << " loop " << c.b;
    }
}

// Adds one, then falls to 0 at or past the end: 7 in 5 gives 0, not the remainder 3 of 8 by 5.
// Below zero it just steps, -2 to -1.
TEST(MFLoopInc, WrapsToZeroAtTheLastIndex) {
    const IntegerCase cases[] = {{4, 5, 0}, {3, 5, 4}, {0, 5, 1},
                                 {0, 1, 0}, {7, 5, 0}, {-2, 5, -1}};
    for (const IntegerCase& c : cases) {
        EXPECT_EQ(MF::LoopInc(c.a, c.b), c.expected) << c.a << " in " << c.b;
    }
}

TEST(MFIntegers, EvenSignAndBetween) {
    for (const int even : {0, 2, -4, 1 << 30}) {
        EXPECT_TRUE(MF::isEven(even)) << even;
    }
    for (const int odd : {1, -3, INT_MAX, INT_MIN + 1}) {
        EXPECT_FALSE(MF::isEven(odd)) << odd;
    }
    // The result does not follow the number's own sign: 0 gives -1 and -3 gives 1.
    EXPECT_EQ(MF::GetSign(0), -1);
    EXPECT_EQ(MF::GetSign(5), 1);
    EXPECT_EQ(MF::GetSign(-3), 1);
    EXPECT_TRUE(MF::IsBetween(1.0f, 1.0f, 2.0f));
    EXPECT_TRUE(MF::IsBetween(2.0f, 1.0f, 2.0f));
    EXPECT_FALSE(MF::IsBetween(2.01f, 1.0f, 2.0f));
    EXPECT_FALSE(MF::IsBetween(0.99f, 1.0f, 2.0f));
}

struct AngleCase {
    float raw;
    float expected;
};

// 540 loses 360 once and ends at 180, and 180 itself stays. Nothing is added below -180, so -190
// comes back as it was.
TEST(MFNormalAngle, TakesOneTurnOffAbove180Only) {
    const AngleCase cases[] = {{350.0f, -10.0f},  {-190.0f, -190.0f}, {180.0f, 180.0f},
                               {181.0f, -179.0f}, {540.0f, 180.0f},   {0.0f, 0.0f}};
    for (const AngleCase& c : cases) {
        EXPECT_FLOAT_EQ(MF::NormalAngle(c.raw), c.expected) << c.raw;
    }
    const glm::vec3 angles = MF::NormalAngleV3({350.0f, 90.0f, 270.0f});
    EXPECT_FLOAT_EQ(angles.x, -10.0f);
    EXPECT_FLOAT_EQ(angles.y, 90.0f);
    EXPECT_FLOAT_EQ(angles.z, -90.0f);
}

TEST(MFTrigonometry, TakesDegrees) {
    const AngleCase sines[] = {{90.0f, 1.0f}, {30.0f, 0.5f}, {-90.0f, -1.0f}, {180.0f, 0.0f}};
    for (const AngleCase& c : sines) {
        EXPECT_NEAR(MF::Sin(c.raw), c.expected, 1e-6f) << c.raw;
    }
    EXPECT_NEAR(MF::Cos(60.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(MF::Cos(180.0f), -1.0f, 1e-6f);
    // The sine moved from -1..1 to 0..1: at 0 degrees, (0 + 1) / 2 = 0.5.
    EXPECT_NEAR(MF::SinShift(-90.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(MF::SinShift(0.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(MF::SinShift(90.0f), 1.0f, 1e-6f);
}

} // namespace
