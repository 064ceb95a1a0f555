/*
 * Checks the vector, curve, direction and colour helpers by table, each row carrying the result
 * computed when the table is built. The loops then hand actual and expected values to ExpectNear,
 * which compares component by component and reports the row's name. Nothing is shared between
 * tests. Expected values are small enough to work out by hand.
 */
#include "game/core/MF.h"

#include <gtest/gtest.h>

namespace {

using game::MF;

// The tolerance is absolute, 1e-5 per component, which suits values around 1 but would be too
// strict for coordinates in the thousands.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

void ExpectNear(glm::vec4 actual, glm::vec4 expected, const char* what) {
    ExpectNear(glm::vec3(actual), glm::vec3(expected), what);
    EXPECT_NEAR(actual.w, expected.w, 1e-5f) << what;
}

TEST(MFComponents, EachHelperReplacesOnlyItsOwnComponent) {
    // Three different components, so that a helper that picks or replaces the wrong one cannot
    // pass by chance.
    const glm::vec3 v{1.0f, 2.0f, 3.0f};
    // The two-component results are padded with a z of 0 to fit the same table.
    const struct {
        const char* name;
        glm::vec3 actual;
        glm::vec3 expected;
    } vectors[] = {
        {"ChangeX", MF::ChangeX(9.0f, v), {9, 2, 3}},
        {"ChangeY", MF::ChangeY(9.0f, v), {1, 9, 3}},
        {"ChangeZ", MF::ChangeZ(9.0f, v), {1, 2, 9}},
        {"NullifyX", MF::NullifyX(v), {0, 2, 3}},
        {"NullifyY", MF::NullifyY(v), {1, 0, 3}},
        {"NullifyZ", MF::NullifyZ(v), {1, 2, 0}},
        {"XZ", glm::vec3(MF::V2XZ(v), 0.0f), {1, 3, 0}},
        {"XY", glm::vec3(MF::V2XY(v), 0.0f), {1, 2, 0}},
        {"YZ", glm::vec3(MF::V2YZ(v), 0.0f), {2, 3, 0}},
    };
    for (const auto& c : vectors) {
        ExpectNear(c.actual, c.expected, c.name);
    }
    const glm::vec4 color{0.1f, 0.2f, 0.3f, 0.4f};
    const struct {
        const char* name;
        glm::vec4 actual;
        glm::vec4 expected;
    } colors[] = {
        {"R", MF::V4ChangeR(0.9f, color), {0.9f, 0.2f, 0.3f, 0.4f}},
        {"G", MF::V4ChangeG(0.9f, color), {0.1f, 0.9f, 0.3f, 0.4f}},
        {"B", MF::V4ChangeB(0.9f, color), {0.1f, 0.2f, 0.9f, 0.4f}},
        {"A", MF::V4ChangeA(0.9f, color), {0.1f, 0.2f, 0.3f, 0.9f}},
        {"ColorAlpha", MF::ColorAlpha(color, 0.9f), {0.1f, 0.2f, 0.3f, 0.9f}},
    };
    for (const auto& c : colors) {
        ExpectNear(c.actual, c.expected, c.name);
    }
}

TEST(MFInterpolation, BezierPointsAndUnclampedLerp) {
    // A factor outside 0..1 runs on past the ends: 1.5 of the way from 0 to 10 is 15.
    EXPECT_FLOAT_EQ(MF::Lerp(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_FLOAT_EQ(MF::Lerp(0.0f, 10.0f, -0.5f), -5.0f);
    const glm::vec3 a{0, 0, 0}, b{1, 2, 0}, c{2, 0, 0}, d{3, 2, 1};
    // At the middle this is (a + 2b + c) / 4: x is (0 + 2 + 2) / 4 = 1 and y is (0 + 4 + 0) / 4 =
    // 1. The curve does not pass through b.
    ExpectNear(MF::QuadraticLerp(a, b, c, 0.5f), {1, 1, 0}, "quadratic middle");
    ExpectNear(MF::QuadraticLerp(a, b, c, 1.0f), c, "quadratic end");
    ExpectNear(MF::CubicCurve(a, b, c, d, 0.0f), a, "cubic start");
    ExpectNear(MF::CubicCurve(a, b, c, d, 1.0f), d, "cubic end");
    // (a + 3b + 3c + d) / 8 at the middle.
    ExpectNear(MF::CubicCurve(a, b, c, d, 0.5f), {1.5f, 1.0f, 0.125f}, "cubic middle");
    // The midpoint of the two points, (a + d) / 2.
    ExpectNear(MF::Median(a, d), {1.5f, 1.0f, 0.5f}, "median");
}

// The axis is read in the frame of the direction, not the world's. Facing +x, the local right is
// -z, so a 90 degree pitch about it ends at -y; about the world's x axis the direction would not
// move at all. Angles are in degrees, a positive turn about up goes right, and the result has
// length 1 even for an input of length 5.
TEST(MFDirections, TurnsInTheDirectionsOwnFrame) {
    const glm::vec3 forward{0, 0, 1}, right{1, 0, 0}, up{0, 1, 0};
    const struct {
        const char* name;
        glm::vec3 dir;
        glm::vec3 towards;
        float angle;
        glm::vec3 expected;
    } cases[] = {
        {"forward, right turn", forward, up, 90.0f, right},
        {"forward, left turn", forward, up, -90.0f, -right},
        {"right, right turn", right, up, 90.0f, -forward},
        {"long input", right * 5.0f, up, 180.0f, -right},
        // Pitching about the local right axis of a direction facing +x still points down.
        {"right, pitch down", right, right, 90.0f, -up},
        {"forward, pitch down", forward, right, 90.0f, -up},
        {"no axis leaves it", forward, glm::vec3(0.0f), 45.0f, forward},
    };
    for (const auto& c : cases) {
        ExpectNear(MF::DirToRotatedDir(c.dir, c.towards, c.angle), c.expected, c.name);
    }
    // Points from the second argument to the first: (3, 0, 4) over its length 5. Equal points
    // would mean dividing by zero, and the helper gives a zero vector for them, so callers cannot
    // count on length 1.
    ExpectNear(MF::Direction({3, 0, 4}, {0, 0, 0}), {0.6f, 0.0f, 0.8f}, "direction");
    ExpectNear(MF::Direction({1, 1, 1}, {1, 1, 1}), glm::vec3(0.0f), "no direction");
}

TEST(MFDistributePos, SpiralsOutToTheRadiusOnTheCentresPlane) {
    const glm::vec3 center{5.0f, 1.0f, -2.0f};
    EXPECT_TRUE(MF::DistributePos(center, 0, 3.0f).empty());
    // With one point the divisor count - 1 used for the radius would be 0; the point must land on
    // the centre and not become NaN.
    const auto alone = MF::DistributePos(center, 1, 3.0f);
    ASSERT_EQ(alone.size(), 1u);
    ExpectNear(alone[0], center, "one point");

    const auto points = MF::DistributePos(center, 5, 2.0f);
    ASSERT_EQ(points.size(), 5u);
    // The distance grows with the square root of i / (count - 1): 0, 1, 1.41, 1.73 and 2 for a
    // radius of 2. This spreads the points evenly over the disc instead of crowding its middle.
    // The first is the centre, the last on the rim.
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_FLOAT_EQ(points[i].y, center.y);
        EXPECT_NEAR(glm::distance(points[i], center),
                    std::sqrt(static_cast<float>(i) / 4.0f) * 2.0f, 1e-5f)
            << i;
    }
    // Point 1 sits at 10.159911 radians.
    const glm::vec3 offset = points[1] - center;
    // atan2 answers within half a turn either side of 0, so the expected angle is folded the same
    // way: 10.159911 less two turns is about -2.4065.
    EXPECT_NEAR(std::atan2(offset.z, offset.x), std::remainder(10.159911f, 6.2831853f), 1e-4f);
}

// Channel 0 is hue as a fraction of a turn, 1 is saturation, and any other number means value. The
// input alpha is dropped, so 0.5 comes back as 1. At half saturation a green of 0.8 keeps its
// value and lifts the other channels to 0.8 * (1 - 0.5) = 0.4. A grey has no saturation, so a new
// hue cannot show.
TEST(MFChangeHSV, ReplacesOneChannelAndReturnsAnOpaqueColour) {
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 0.5f};
    const struct {
        const char* name;
        glm::vec4 color;
        float value;
        int which;
        glm::vec4 expected;
    } cases[] = {
        {"hue to green", red, 1.0f / 3.0f, 0, {0, 1, 0, 1}},
        {"hue to blue", red, 2.0f / 3.0f, 0, {0, 0, 1, 1}},
        {"hue to yellow", red, 1.0f / 6.0f, 0, {1, 1, 0, 1}},
        {"a whole turn is red", red, 1.0f, 0, {1, 0, 0, 1}},
        {"hue of a grey stays grey", {0.4f, 0.4f, 0.4f, 0.2f}, 0.5f, 0, {0.4f, 0.4f, 0.4f, 1}},
        {"no saturation", red, 0.0f, 1, {1, 1, 1, 1}},
        {"half saturation", {0.0f, 0.8f, 0.0f, 0.0f}, 0.5f, 1, {0.4f, 0.8f, 0.4f, 1}},
        {"half value", red, 0.5f, 2, {0.5f, 0, 0, 1}},
        {"any other number sets value", red, 0.25f, 7, {0.25f, 0, 0, 1}},
        {"magenta hue kept, value set", {1.0f, 0.0f, 1.0f, 0.0f}, 0.5f, 2, {0.5f, 0, 0.5f, 1}},
    };
    for (const auto& c : cases) {
        ExpectNear(MF::ChangeHSV(c.color, c.value, c.which), c.expected, c.name);
    }
}

// Accepts 3, 4, 6 or 8 digits in either case. In the short forms each digit is doubled, so the
// alpha 8 becomes 88, which is 136. Without alpha digits the colour is opaque. A wrong length, a
// non-hex letter or a leading # gives white, so a bad string cannot be told from a real white.
TEST(MFHexToColor, ParsesHtmlHexAndFallsBackToWhite) {
    const struct {
        const char* text;
        glm::vec4 expected;
    } cases[] = {
        {"FF0000", {1, 0, 0, 1}},
        {"00ff0080", {0, 1, 0, 128.0f / 255.0f}},
        {"F00", {1, 0, 0, 1}},
        {"0F08", {0, 1, 0, 136.0f / 255.0f}},
        {"336699", {0.2f, 0.4f, 0.6f, 1}},
        {"", {1, 1, 1, 1}},
        {"12345", {1, 1, 1, 1}},
        {"GG0000", {1, 1, 1, 1}},
        {"#FF0000", {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        ExpectNear(MF::HexToColor(c.text), c.expected, c.text);
    }
}

// Cuts instead of rounding: 12.75 with no decimals is 12, not 13, and the point goes too. The
// count is an upper limit, so 2.0 stays "2" with no zeros added, and large values are written
// without an exponent.
TEST(MFFloatSubstring, CutsTheDecimalText) {
    const struct {
        float value;
        int count;
        const char* expected;
    } cases[] = {
        {3.14159f, 2, "3.14"}, {2.0f, 2, "2"},    {1.25f, 1, "1.2"},
        {-0.5f, 3, "-0.5"},    {12.75f, 0, "12"}, {1234567.0f, 2, "1234567"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MF::FloatSubstring(c.value, c.count), c.expected) << c.value;
    }
}

} // namespace
