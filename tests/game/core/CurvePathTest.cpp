/*
 * Checks the smooth path that CurvePath lays through a list of points: its anchors with two
 * control points each, the polyline sampled from them, and walking that polyline by distance. The
 * rolling profile serves the tests on longer lists, while the later tests use short lists whose
 * answers can be worked out by hand. The constructor may add points to the list it is given, so
 * tests that compare with the original points pass in a copy.
 */
#include "game/core/CurvePath.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::CurvePath;

// Unit length, so multiplying it by a distance gives an offset of exactly that length.
constexpr glm::vec3 FORWARD{0.0f, 0.0f, 1.0f};

// A tolerance of 0 asks for exact equality, used where a point must come through unchanged.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The straight-line length from point to point, which no curve through the same points can
// undercut.
float ChordLength(const std::vector<glm::vec3>& points) {
    float length = 0.0f;
    // Adding to i instead of subtracting from size() keeps an empty list from wrapping around to a
    // huge bound.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        length += glm::distance(points[i], points[i + 1]);
    }
    return length;
}

// A rolling street profile: heights along +z, as the road builder makes them.
class RollingProfile : public testing::Test {
protected:
    const std::vector<glm::vec3> markers{
        {0.0f, 0.0f, 0.0f}, {0.0f, 1.2f, 30.0f}, {0.0f, 0.3f, 60.0f}, {0.0f, 0.9f, 90.0f}};
    static constexpr int RESOLUTION = 30;
};

TEST_F(RollingProfile, PassesThroughEveryGivenPoint) {
    std::vector<glm::vec3> points = markers;
    const CurvePath path(points, FORWARD, FORWARD, RESOLUTION);
    ASSERT_EQ(path.anchors.size(), markers.size());
    const auto& samples = path.lerpPoints.points();
    for (size_t k = 0; k < markers.size(); ++k) {
        ExpectNear(path.anchors[k].main, markers[k], 0.0f, "anchor " + std::to_string(k));
        // Each piece starts at its anchor, so sample k × resolution is that point...
        const size_t sample = k * RESOLUTION;
        // With four markers and a resolution of 30 these are samples 0, 30, 60 and 90.
        ExpectNear(samples[sample], markers[k], 1e-5f, "sample of anchor " + std::to_string(k));
        // ...and walking the path that far arrives there.
        const float along = sample < path.lerpPoints.units.size()
                                ? path.lerpPoints.units[sample].start
                                : path.totalDistance;
        // There is one unit fewer than there are samples, 90 against 91. Anchors 0 to 2 take the
        // start of units 0, 30 and 60; sample 90 begins no unit, so the last anchor is reached at
        // the total distance.
        ExpectNear(path.GetPosition(along), markers[k], 1e-4f, "walk to " + std::to_string(k));
    }
}

TEST_F(RollingProfile, TakesResolutionSamplesPerPieceAndOneToClose) {
    std::vector<glm::vec3> points = markers;
    const CurvePath path(points, FORWARD, FORWARD, RESOLUTION);
    // Three pieces of 30 samples and the closing one make 91.
    EXPECT_EQ(path.lerpPoints.points().size(), (markers.size() - 1) * RESOLUTION + 1);
    EXPECT_FLOAT_EQ(path.totalDistance, path.lerpPoints.totalDistance);
    EXPECT_GE(path.totalDistance, ChordLength(markers));
    // The bumps add length, but not much over gentle slopes.
    EXPECT_LT(path.totalDistance, ChordLength(markers) * 1.05f);
}

TEST_F(RollingProfile, GrowsTheListWithLeadInAndLeadOutPoints) {
    std::vector<glm::vec3> points = markers;
    const CurvePath path(points, FORWARD, glm::vec3(0.0f, 1.0f, 0.0f), RESOLUTION);
    ASSERT_EQ(points.size(), markers.size() + 2);
    // The lead-in lies as far behind the first point as the second lies ahead of it, here about
    // 30.02, measured against the start direction.
    ExpectNear(points.front(), markers[0] - FORWARD * glm::distance(markers[1], markers[0]), 1e-4f,
               "lead-in");
    // The lead-out uses the length of the last segment, about 30.01, along the end direction. That
    // points straight up here, so y goes from 0.9 to about 30.9.
    ExpectNear(points.back(),
               markers.back() + glm::vec3(0, 1, 0) * glm::distance(markers[3], markers[2]), 1e-4f,
               "lead-out");
    // The end direction bends the last tangent upwards; the lead points get no anchor.
    EXPECT_GT(path.anchors.back().node1.y, markers.back().y + 1.0f);
    ExpectNear(path.anchors.front().main, markers.front(), 0.0f, "first anchor");
}

TEST(CurvePath, ControlPointsSitAThirdOfTheWayAlongTheTangent) {
    // A right angle: the tangent at the corner halves it.
    std::vector<glm::vec3> points{{0, 0, 0}, {0, 0, 6}, {3, 0, 6}};
    const CurvePath path(points, FORWARD, glm::vec3(1, 0, 0), 4);
    const CurvePath::Anchor& corner = path.anchors[1];
    // The unit directions +z into the corner and +x out of it add up to (1, 0, 1). The segments
    // are 6 and 3 long, so a tangent drawn from neighbour to neighbour, (3, 0, 6), would fail
    // here.
    const glm::vec3 tangent = glm::normalize(glm::vec3(1, 0, 1));
    // Each control point uses the segment on its own side: 6 / 3 = 2 back along the tangent and 3
    // / 3 = 1 forward. Sharing one direction is what keeps the curve smooth at the corner.
    ExpectNear(corner.node0, glm::vec3(0, 0, 6) - tangent * 2.0f, 1e-5f, "incoming");
    ExpectNear(corner.node1, glm::vec3(0, 0, 6) + tangent * 1.0f, 1e-5f, "outgoing");
    // The first anchor's tangent comes from the start direction alone.
    ExpectNear(path.anchors[0].node1, glm::vec3(0, 0, 2), 1e-5f, "first outgoing");
}

TEST(CurvePath, AStraightLineStaysStraightAndKeepsItsLength) {
    std::vector<glm::vec3> points{{1, 0, 0}, {1, 0, 4}, {1, 0, 10}};
    const CurvePath path(points, FORWARD, FORWARD, 8);
    EXPECT_NEAR(path.totalDistance, 10.0f, 1e-4f);
    // The middle anchor sits at distance 4, so these distances fall in both pieces, and the walk
    // has to carry on evenly from one to the other.
    for (const float along : {0.0f, 2.5f, 5.0f, 9.0f}) {
        const glm::vec3 at = path.GetPosition(along);
        EXPECT_NEAR(at.x, 1.0f, 1e-5f);
        EXPECT_NEAR(at.y, 0.0f, 1e-5f);
        EXPECT_NEAR(at.z, along, 1e-3f);
    }
}

TEST(CurvePath, DegenerateInputGivesADefinedPath) {
    std::vector<glm::vec3> single{{2, 3, 4}};
    const CurvePath point(single, FORWARD, FORWARD, 10);
    // One point makes no piece, so the list gets no lead points either.
    EXPECT_EQ(single.size(), 1u);
    EXPECT_FLOAT_EQ(point.totalDistance, 0.0f);
    // Any distance leads to the only point there is, even one beyond the total of 0.
    ExpectNear(point.GetPosition(5.0f), {2, 3, 4}, 0.0f, "single point");

    std::vector<glm::vec3> none;
    const CurvePath nothing(none, FORWARD, FORWARD, 10);
    // Without any point the answer is the origin.
    ExpectNear(nothing.GetPosition(0.0f), glm::vec3(0.0f), 0.0f, "no points");

    // No resolution still samples every piece once.
    std::vector<glm::vec3> pair{{0, 0, 0}, {0, 0, 5}};
    const CurvePath coarse(pair, FORWARD, FORWARD, 0);
    // A resolution of 0 acts like 1: one sample for the piece and one to close.
    EXPECT_EQ(coarse.lerpPoints.points().size(), 2u);
    EXPECT_NEAR(coarse.totalDistance, 5.0f, 1e-5f);

    // Repeated points make no NaN.
    std::vector<glm::vec3> repeated{{0, 0, 0}, {0, 0, 0}, {0, 0, 3}};
    // The first segment has length 0 and so no direction; normalising it would divide by zero and
    // carry NaN into every later distance.
    const CurvePath still(repeated, FORWARD, FORWARD, 4);
    EXPECT_FALSE(std::isnan(still.totalDistance));
    ExpectNear(still.GetPosition(still.totalDistance), {0, 0, 3}, 1e-5f, "repeated end");
}

} // namespace
