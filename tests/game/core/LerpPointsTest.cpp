/*
 * Runs one set of checks over two polyline classes, the 3D LerpPoints and the 2D LerpPointsV2,
 * which holds both to the same rules for segment lengths and for walking by distance. Plane turns
 * an x, z pair into the point type of each class and the fixture passes that on, so every test is
 * written once.
 */
#include "game/core/LerpPoints.h"

#include "game/core/LerpPointsV2.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using game::LerpPoints;
using game::LerpPointsV2;

// Both polylines walk the same plane: 3D points on y = 0, 2D points with the 3D z as y.
template <class Line> struct Plane;
// The general template is only declared, so adding a line type to the suite without a
// specialisation here does not compile.
template <> struct Plane<LerpPoints> {
    using Point = glm::vec3;
    static Point At(float x, float z) { return {x, 0.0f, z}; }
};
template <> struct Plane<LerpPointsV2> {
    using Point = glm::vec2;
    static Point At(float x, float z) { return {x, z}; }
};

// The fixture is a dependent base inside the typed tests, which is why they reach its members
// through this-> and TestFixture.
template <class Line> class LerpPolyline : public testing::Test {
protected:
    using Point = typename Plane<Line>::Point;
    static Point At(float x, float z) { return Plane<Line>::At(x, z); }

    static void ExpectAt(const Line& line, float dst, Point expected) {
        const Point actual = line.GetPosition(dst);
        // length() is the number of components, 3 or 2, so one loop compares both point types.
        for (int i = 0; i < Point::length(); ++i) {
            EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "at distance " << dst;
        }
    }
};

using Lines = testing::Types<LerpPoints, LerpPointsV2>;
TYPED_TEST_SUITE(LerpPolyline, Lines);

TYPED_TEST(LerpPolyline, UnitsAddUpTheSegmentLengths) {
    // Four points make three units. The repeated last point adds one of length 0 that starts and
    // ends at 7.
    const TypeParam line({this->At(0, 0), this->At(3, 0), this->At(3, 4), this->At(3, 4)});
    ASSERT_EQ(line.units.size(), 3u);
    EXPECT_FLOAT_EQ(line.totalDistance, 7.0f);
    const float starts[] = {0.0f, 3.0f, 7.0f};
    const float lengths[] = {3.0f, 4.0f, 0.0f};
    for (size_t i = 0; i < line.units.size(); ++i) {
        EXPECT_FLOAT_EQ(line.units[i].start, starts[i]) << i;
        EXPECT_FLOAT_EQ(line.units[i].distance, lengths[i]) << i;
        EXPECT_FLOAT_EQ(line.units[i].end, starts[i] + lengths[i]) << i;
    }
}

TYPED_TEST(LerpPolyline, WalksByDistanceAndFallsBackToTheLastPoint) {
    // The legs are 3, 4 and 4 long. Distance 5 is 2 into the second leg, hence (3, 2), and 10 is 3
    // into the third, which runs back from x 3 to x 0.
    const TypeParam line({this->At(0, 0), this->At(3, 0), this->At(3, 4), this->At(-1, 4)});
    const struct {
        float dst;
        typename TestFixture::Point expected;
    } cases[] = {
        {0.0f, this->At(0, 0)},
        {1.5f, this->At(1.5f, 0)},
        {3.0f, this->At(3, 0)},
        {5.0f, this->At(3, 2)},
        {7.0f, this->At(3, 4)},
        {10.0f, this->At(0, 4)},
        {11.0f, this->At(-1, 4)},
        // Outside the line: the last point, never the first.
        {-1.0f, this->At(-1, 4)},
        {11.5f, this->At(-1, 4)},
        {std::numeric_limits<float>::quiet_NaN(), this->At(-1, 4)},
    };
    // NaN compares false with everything, so it lies in no segment and ends at the fallback like
    // the distances outside the line.
    for (const auto& c : cases) {
        this->ExpectAt(line, c.dst, c.expected);
    }
}

TYPED_TEST(LerpPolyline, RepeatedPointsGiveNoHoles) {
    // The first segment starts and ends at 0, so interpolating in it at distance 0 would divide 0
    // by 0. Distance 1 is then halfway along the second segment, which is 2 long.
    const TypeParam line({this->At(1, 1), this->At(1, 1), this->At(1, 3)});
    this->ExpectAt(line, 0.0f, this->At(1, 1));
    this->ExpectAt(line, 1.0f, this->At(1, 2));
}

TYPED_TEST(LerpPolyline, ShortLinesAreTheirLastPointOrTheOrigin) {
    const TypeParam single({this->At(2, 5)});
    EXPECT_TRUE(single.units.empty());
    EXPECT_FLOAT_EQ(single.totalDistance, 0.0f);
    this->ExpectAt(single, 0.0f, this->At(2, 5));
    this->ExpectAt(single, 3.0f, this->At(2, 5));
    // Naming the vector type makes it plain that this is a line built from an empty point list.
    const TypeParam empty{std::vector<typename TestFixture::Point>{}};
    this->ExpectAt(empty, 0.0f, this->At(0, 0));
}

} // namespace
