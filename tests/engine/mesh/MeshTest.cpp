/*
 * Checks what a mesh derives from its vertices and triangle indices (normals, bounds, a version)
 * and how it drops indices that do not fit its vertices, then checks the box arithmetic of Bounds.
 * Most mesh cases start from FloorQuad and vary only the index list, while parameterised suites
 * run one test body over a table of cases. Vertices go in before triangles, because indices are
 * checked against the vertices present at that moment.
 */
#include "engine/mesh/Mesh.h"

#include "support/LogCapture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using engine::Bounds;
using engine::Mesh;

// Compares each axis on its own, so a failure names the component that is off. The tolerance is
// absolute, not relative to the size of the values.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// A unit quad in the xz plane: 0 at the origin, 1 ahead (+z), 2 ahead and right, 3 right.
Mesh FloorQuad(std::vector<std::uint32_t> triangles) {
    // The log checks below look for this name, so changing it breaks them.
    Mesh quad("floor");
    quad.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    // Must follow SetVertices: with no vertices yet, every index would point past the end.
    quad.SetTriangles(std::move(triangles));
    return quad;
}

// An index list over the quad and the one normal that all four of its vertices must get.
struct Winding {
    const char* name;
    std::vector<std::uint32_t> triangles;
    glm::vec3 normal;
};

class WindingTest : public ::testing::TestWithParam<Winding> {};

// For triangle 0, 1, 2 the edges from vertex 0 are (0, 0, 1) and (1, 0, 1), whose cross product is
// (0, 1, 0), up. Swapping two indices flips the sign.
TEST_P(WindingTest, NormalsFaceTheSideTheTrianglesAreClockwiseFrom) {
    Mesh quad = FloorQuad(GetParam().triangles);
    quad.RecalculateNormals();
    ASSERT_EQ(quad.normals().size(), 4u);
    for (const glm::vec3& normal : quad.normals()) {
        ExpectNear(normal, GetParam().normal);
    }
}

// The lambda makes each case's name part of the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Mesh, WindingTest,
                         ::testing::Values(
                             // Seen from above: origin, ahead, ahead-right turns clockwise.
                             Winding{"ClockwiseFromAbove", {0, 1, 2, 0, 2, 3}, {0, 1, 0}},
                             Winding{"ClockwiseFromBelow", {0, 2, 1, 0, 3, 2}, {0, -1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Vertex 0 belongs to the left slope only and vertex 4 to the right one, so they keep their
// slope's normal. Vertex 1 is in one triangle of each: (-1, 1, 0) and (1, 1, 0) add up to (0, 2,
// 0), which normalizes to straight up.
TEST(Mesh, SharedVerticesAverageTheirFaces) {
    // Two faces of a roof meeting along the ridge at x = 0.
    Mesh roof("roof");
    roof.SetVertices({{-1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {-1, 0, 1}, {1, 0, 0}, {1, 0, 1}});
    roof.SetTriangles({0, 3, 2, 0, 2, 1, 2, 5, 4, 2, 4, 1});
    roof.RecalculateNormals();
    ExpectNear(roof.normals()[0], glm::normalize(glm::vec3(-1, 1, 0)));
    ExpectNear(roof.normals()[1], {0, 1, 0});
    ExpectNear(roof.normals()[4], glm::normalize(glm::vec3(1, 1, 0)));
}

// An index list, what must remain of it, and a fragment expected in the log next to the mesh name.
// One index out of range discards the whole list, even its valid triangles, while an incomplete
// triangle at the end costs only its own leftover indices.
struct BadTriangles {
    const char* name;
    std::vector<std::uint32_t> given;
    std::vector<std::uint32_t> kept;
    const char* logged;
};

class BadTrianglesTest : public ::testing::TestWithParam<BadTriangles> {};

TEST_P(BadTrianglesTest, AreDroppedWithALogLine) {
    // Has to exist before the quad is built, since the message is logged while the triangles are
    // being set.
    const testing_support::LogCapture capture;
    Mesh quad = FloorQuad(GetParam().given);
    EXPECT_EQ(quad.triangles(), GetParam().kept);
    EXPECT_NE(capture.LineWith({"floor", GetParam().logged}), "");
    // Normals still come out one per vertex, even when no triangle is left to give them a
    // direction.
    quad.RecalculateNormals();
    EXPECT_EQ(quad.normals().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Mesh, BadTrianglesTest,
    ::testing::Values(BadTriangles{"PastTheLastVertex", {0, 1, 2, 0, 2, 4}, {}, "index 4"},
                      BadTriangles{"FarPastTheEnd", {0, 1, 4000000000u}, {}, "index 4000000000"},
                      BadTriangles{"NotWholeTriangles", {0, 1, 2, 0, 2}, {0, 1, 2}, "dropping"}),
    [](const auto& info) { return std::string(info.param.name); });

// With three vertices index 3 is gone, so the whole list is dropped although 0, 1, 2 would still
// fit. The mesh then counts as empty despite its vertices: having no triangles is enough.
TEST(Mesh, FewerVerticesDropTrianglesThatWouldPointPastThem) {
    const testing_support::LogCapture capture;
    Mesh quad = FloorQuad({0, 1, 2, 0, 2, 3});
    quad.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    EXPECT_TRUE(quad.triangles().empty());
    EXPECT_TRUE(quad.empty());
    EXPECT_NE(capture.LineWith({"error", "floor"}), "");
    quad.RecalculateNormals();
    EXPECT_EQ(quad.normals().size(), 3u);

    // More vertices keep the triangles.
    Mesh grown = FloorQuad({0, 1, 2});
    grown.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(grown.triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
}

// Minimum and maximum are taken per axis, so a corner such as (-1, -2, 0) need not be a vertex.
// The version is only tested for being different after a change, not for growing.
TEST(Mesh, BoundsAndVersionFollowTheVertices) {
    Mesh mesh("box");
    const std::uint64_t first = mesh.version();
    mesh.SetVertices({{-1, 2, 0}, {3, -2, 1}, {0, 0, 5}});
    ExpectNear(mesh.bounds().min(), {-1, -2, 0});
    ExpectNear(mesh.bounds().max(), {3, 2, 5});
    EXPECT_NE(mesh.version(), first);

    const std::uint64_t second = mesh.version();
    mesh.Clear();
    EXPECT_NE(mesh.version(), second);
    EXPECT_TRUE(mesh.empty());
    ExpectNear(mesh.bounds().size(), {0, 0, 0});
}

struct BoundsCase {
    const char* name;
    glm::mat4 localToWorld;
    glm::vec3 center;
    glm::vec3 extents;
};

class TransformBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

// The local box is 1 wide and 2 tall, standing on the origin; extents are half sizes. A quarter
// turn about z swaps the x and y extents, an eighth turn about y widens x to 0.5 * 0.7071 + 0.5 *
// 0.7071 = 0.7071, and a negative scale must still give a positive extent.
TEST_P(TransformBoundsTest, EnclosesTheMovedBoxTightly) {
    const Bounds local{{0.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.5f}};
    const Bounds moved = engine::TransformBounds(local, GetParam().localToWorld);
    ExpectNear(moved.center, GetParam().center);
    ExpectNear(moved.extents, GetParam().extents);
}

const glm::mat4 IDENTITY(1.0f);

INSTANTIATE_TEST_SUITE_P(
    Mesh, TransformBoundsTest,
    ::testing::Values(
        BoundsCase{"Identity", IDENTITY, {0, 1, 0}, {0.5f, 1, 0.5f}},
        BoundsCase{"Moved", glm::translate(IDENTITY, {10, 0, -3}), {10, 1, -3}, {0.5f, 1, 0.5f}},
        BoundsCase{"Scaled", glm::scale(IDENTITY, {2, 3, -1}), {0, 3, 0}, {1, 3, 0.5f}},
        BoundsCase{"QuarterTurnAboutZ",
                   glm::rotate(IDENTITY, glm::radians(90.0f), {0, 0, 1}),
                   {-1, 0, 0},
                   {1, 0.5f, 0.5f}},
        BoundsCase{"EighthTurnAboutY",
                   glm::rotate(IDENTITY, glm::radians(45.0f), {0, 1, 0}),
                   {0, 1, 0},
                   {0.70710677f, 1, 0.70710677f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Faces belong to the box, so boxes that share only the corner (1, 1, 3) intersect. In the last
// check y and z overlap, but the gap in x from 1 to 1.5 is enough to separate them.
TEST(Bounds, EncapsulateGrowsAndContainsIncludesTheFaces) {
    Bounds box = Bounds::FromMinMax({0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(box.Contains({1, 1, 1}));
    EXPECT_FALSE(box.Contains({1.01f, 0.5f, 0.5f}));
    box.Encapsulate(glm::vec3(-1, 0.5f, 3));
    ExpectNear(box.min(), {-1, 0, 0});
    ExpectNear(box.max(), {1, 1, 3});
    EXPECT_TRUE(box.Intersects(Bounds::FromMinMax({1, 1, 3}, {2, 2, 4})));
    EXPECT_FALSE(box.Intersects(Bounds::FromMinMax({1.5f, 0, 0}, {2, 1, 1})));
}

} // namespace
