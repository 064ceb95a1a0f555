/*
 * Checks the road from its outline to its finished meshes. RoadProfile is tested on its own first,
 * for the markers along the street and the rows sampled from a curve through them. The RoadBuild
 * tests then run the real RoadCreator and inspect its mesh, colliders and curbs. They either call
 * Build with a length and width set by hand, or call Make, which takes the length from the level's
 * finish.
 */
#include "LevelFixture.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "game/core/CurvePath.h"
#include "game/level/RoadProfile.h"

#include <vector>

namespace {

using game::RoadProfile;

// Length and interval go in; the list holds the z expected for each marker, beginning with the one
// at -25 before the start.
struct MarkerCase {
    float length;
    float interval;
    std::vector<float> zs;
};

class RoadMarkers : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(RoadMarkers, EndAtTheFinishAtStartHeight) {
    const MarkerCase& row = GetParam();
    const std::vector<glm::vec3> markers =
        RoadProfile::Markers(row.length, row.interval, 0.5f, 0.0f, 1.2f);
    ASSERT_EQ(markers.size(), row.zs.size());
    for (size_t i = 0; i < markers.size(); ++i) {
        EXPECT_FLOAT_EQ(markers[i].z, row.zs[i]) << "marker " << i;
        EXPECT_FLOAT_EQ(markers[i].x, 0.0f);
    }
    // The markers at -25, at 0 and at the finish keep the start height of 0.5. Only those in
    // between vary, within the given 0 to 1.2.
    EXPECT_FLOAT_EQ(markers[0].y, 0.5f);
    EXPECT_FLOAT_EQ(markers[1].y, 0.5f);
    EXPECT_FLOAT_EQ(markers.back().y, 0.5f);
    for (size_t i = 2; i + 1 < markers.size(); ++i) {
        EXPECT_GE(markers[i].y, 0.0f);
        EXPECT_LE(markers[i].y, 1.2f);
    }
}

// For length 100 and interval 30 the regular markers reach 90 and the next would be 120. That is
// 20 too far and at least half an interval, so 90 gives way to 100. This avoids a very short last
// stretch.
INSTANTIATE_TEST_SUITE_P(
    Overshoots, RoadMarkers,
    ::testing::Values(MarkerCase{100, 30, {-25, 0, 30, 60, 100}}, // overshoot 20 ≥ 15: replace
                      MarkerCase{100, 40, {-25, 0, 40, 100}},     // exactly half: replace
                      MarkerCase{100, 110, {-25, 0, 100}},        // 10 < 55: append
                      MarkerCase{90, 30, {-25, 0, 30, 60, 90}})); // lands on the end: append

TEST(RoadRows, StartJustPastTheCurveAndEndOnIt) {
    // The last marker lies at 50.4, so the curve is unlikely to end on a whole number of planks
    // and the end row needs its own place.
    std::vector<glm::vec3> markers{{0, 0, -25}, {0, 0, 0}, {0, 1, 30}, {0, 0, 50.4f}};
    const game::CurvePath curve(markers, {0, 0, 1}, {0, 0, 1}, 30);
    const std::vector<glm::vec3> rows = RoadProfile::Rows(curve, 1.0f);
    ASSERT_GE(rows.size(), 3u);
    // The first row is taken 0.01 along the curve, not at its very beginning.
    EXPECT_NEAR(glm::distance(rows[0], curve.GetPosition(0.0f)), 0.01f, 1e-3f);
    EXPECT_EQ(rows.back(), curve.GetPosition(curve.totalDistance));
    // The end row never sits closer than half a plank past a regular row.
    const float lastGap = glm::distance(rows[rows.size() - 2], rows.back());
    // With planks of 1 the last gap stays between 0.5 and 1.5: a regular row too close to the end
    // is dropped, and the gap before it is added to the last one.
    EXPECT_GE(lastGap, 0.5f - 1e-3f);
    EXPECT_LE(lastGap, 1.5f + 1e-3f);
}

class RoadBuild : public level_test::LevelFixture {};

TEST_F(RoadBuild, ADownwardRayOnTheDefaultLayerHitsTheRoad) {
    // Build is called directly and the level never runs a frame here, so the length and width are
    // set by hand.
    road->length = 120.0f;
    road->width = 9.0f;
    road->Build();
    const auto& colliders = road->gameObject().GetComponents<engine::MeshCollider>();
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_EQ(colliders[0]->sharedMesh(), road->roadMesh());
    engine::RaycastHit hit;
    // The ray starts at height 20 and is 40 long, so it reaches -20 and passes through every
    // height the road can have.
    ASSERT_TRUE(engine::Physics::Raycast({2, 20, 60}, {0, -1, 0}, 40.0f,
                                         engine::LayerMask::GetMask({"Default"}), hit));
    EXPECT_EQ(&hit.collider->gameObject(), &road->gameObject());
    EXPECT_GE(hit.point.y, -0.01f);
    EXPECT_LE(hit.point.y, 1.3f);
    // Off the road, beyond both curbs, there is nothing.
    EXPECT_FALSE(engine::Physics::Raycast({8, 20, 60}, {0, -1, 0}, 40.0f,
                                          engine::LayerMask::GetMask({"Default"})));
    EXPECT_LT(glm::distance(road->RaisedPosition({2, 0, 60}), hit.point), 1e-3f);
    // At x 20 there is no road below, so the position comes back unchanged, with its height of 3.
    EXPECT_EQ(road->RaisedPosition({20, 3, 60}), glm::vec3(20, 3, 60));
}

TEST_F(RoadBuild, RoadRowsMakeTwoUpFacingTrianglesEach) {
    road->length = 40.0f;
    road->width = 9.0f;
    road->Build();
    const engine::Mesh& mesh = *road->roadMesh();
    const size_t rows = road->points.size();
    // Each row adds a left and a right vertex. Each pair of neighbouring rows makes two triangles,
    // which is six indices.
    ASSERT_EQ(mesh.vertices().size(), rows * 2);
    ASSERT_EQ(mesh.triangles().size(), (rows - 1) * 6);
    const std::vector<std::uint32_t> firstSpan(mesh.triangles().begin(),
                                               mesh.triangles().begin() + 6);
    // Vertices 0 and 1 are the first row and 2 and 3 the second. The order within each triangle
    // decides which side faces up, so swapping two indices would turn the surface over.
    EXPECT_EQ(firstSpan, (std::vector<std::uint32_t>{0, 3, 1, 0, 2, 3}));
    EXPECT_FLOAT_EQ(mesh.vertices()[0].x, -4.5f);
    EXPECT_FLOAT_EQ(mesh.vertices()[1].x, 4.5f);
    EXPECT_EQ(mesh.uv()[1], glm::vec2(1.0f, 0.0f));
    // The second texture coordinate runs from 0 at the first row to 1 at the last, whatever the
    // length of the road.
    EXPECT_EQ(mesh.uv().back(), glm::vec2(1.0f, 1.0f));
    for (const glm::vec3& normal : mesh.normals()) {
        // A y above 0.9 keeps each normal within about 26 degrees of straight up.
        EXPECT_GT(normal.y, 0.9f);
    }
}

TEST_F(RoadBuild, CurbsOfTheFirstEnvironmentAreFlushLeftAndRaisedRight) {
    level->finishZ = 40.0f;
    // Make takes the length from the level's finishZ, so that is set first.
    road->Make();
    EXPECT_FLOAT_EQ(level->length, 40.0f);
    EXPECT_FLOAT_EQ(road->bordHeightL, 0.0f);
    EXPECT_FLOAT_EQ(road->bordHeightR, 0.3f);
    const engine::Mesh& curbs = *road->curbMesh();
    const size_t spans = road->points.size() - 1;
    // Six quads per span, three more for the start cap, four vertices each.
    ASSERT_EQ(curbs.vertices().size(), (spans * 6 + 3) * 4);
    ASSERT_EQ(curbs.triangles().size(), (spans * 6 + 3) * 6);
    const glm::vec3 row = road->points[0];
    // The first right quad is the inner wall: road edge up to the curb's top.
    EXPECT_EQ(curbs.vertices()[12], row + glm::vec3(4.5f, 0, 0));
    EXPECT_EQ(curbs.vertices()[13], row + glm::vec3(4.5f, 0.3f, 0));
    // Three left quads come first, taking 12 vertices and 18 indices, so the right side starts at
    // vertex 12 and index 18.
    const std::vector<std::uint32_t> rightWinding(curbs.triangles().begin() + 18,
                                                  curbs.triangles().begin() + 24);
    EXPECT_EQ(rightWinding, (std::vector<std::uint32_t>{14, 13, 12, 15, 14, 12}));
    // The outer right wall reaches down to the fixed bottom height.
    EXPECT_FLOAT_EQ(curbs.vertices()[21].y, -0.6f);
    EXPECT_FLOAT_EQ(curbs.vertices()[21].x, 5.0f);
    ASSERT_NE(road->transform().GetChild(0)->gameObject().GetComponent<engine::MeshCollider>(),
              nullptr);
}

TEST_F(RoadBuild, MissingParametersBuildNoRoad) {
    // A plank length of zero or below must stop the build before it leaves anything behind: no
    // mesh, no markers and no collider.
    for (const float plank : {0.0f, -1.0f}) {
        road->plankLength = plank;
        road->length = 100.0f;
        road->width = 9.0f;
        road->Build();
        EXPECT_EQ(road->roadMesh(), nullptr);
        EXPECT_TRUE(road->markers.empty());
        EXPECT_EQ(road->gameObject().GetComponent<engine::MeshCollider>(), nullptr);
    }
}

} // namespace
