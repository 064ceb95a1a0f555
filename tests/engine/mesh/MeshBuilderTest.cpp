#include "engine/mesh/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using engine::Mesh;
using engine::MeshBuilder;

// A floor quad of side 1 from the origin towards +x and +z, facing up.
Mesh FloorQuad() {
    Mesh quad("floor");
    quad.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
    quad.RecalculateNormals();
    return quad;
}

struct Placement {
    const char* name;
    glm::mat4 transform;
    glm::vec3 expectedNormal;
};

class MeshBuilderPlacementTest : public ::testing::TestWithParam<Placement> {};

// The merged triangles must face the way the stored normals say, or lit faces turn black and
// culled faces vanish; a mirrored part is where a naive copy gets it wrong.
TEST_P(MeshBuilderPlacementTest, TrianglesAndNormalsFaceTheSameWay) {
    MeshBuilder builder;
    builder.Append(FloorQuad(), GetParam().transform, glm::vec4(1.0f));
    const std::shared_ptr<Mesh> merged = builder.Build("merged");
    Mesh rewound = *merged;
    rewound.RecalculateNormals();
    for (std::size_t i = 0; i < merged->normals().size(); ++i) {
        EXPECT_NEAR(glm::dot(merged->normals()[i], GetParam().expectedNormal), 1.0f, 1e-4f)
            << "stored normal " << i;
        EXPECT_NEAR(glm::dot(rewound.normals()[i], GetParam().expectedNormal), 1.0f, 1e-4f)
            << "winding of vertex " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Placements, MeshBuilderPlacementTest,
    ::testing::Values(
        Placement{"Moved", glm::translate(glm::mat4(1.0f), {3, 2, 1}), {0, 1, 0}},
        Placement{"Stretched", glm::scale(glm::mat4(1.0f), {4, 2, 0.5f}), {0, 1, 0}},
        Placement{
            "UpsideDown", glm::rotate(glm::mat4(1.0f), glm::pi<float>(), {1, 0, 0}), {0, -1, 0}},
        Placement{"MirroredInX", glm::scale(glm::mat4(1.0f), {-1, 1, 1}), {0, 1, 0}},
        Placement{"MirroredInY", glm::scale(glm::mat4(1.0f), {1, -1, 1}), {0, -1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshBuilderTest, PartsKeepTheirColoursPlacesAndOwnTriangles) {
    MeshBuilder builder;
    const glm::vec4 red{1, 0, 0, 1};
    const glm::vec4 blue{0, 0, 1, 1};
    builder.Append(FloorQuad(), glm::mat4(1.0f), red);
    builder.Append(FloorQuad(), glm::translate(glm::mat4(1.0f), {10, 5, 0}), blue);
    const std::shared_ptr<Mesh> merged = builder.Build("two");

    ASSERT_EQ(merged->vertices().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(merged->colors()[i], i < 4 ? red : blue) << "vertex " << i;
    }
    // The second part's triangles point at its own vertices, not the first part's.
    const std::vector<std::uint32_t>& triangles = merged->triangles();
    ASSERT_EQ(triangles.size(), 12u);
    for (std::size_t i = 6; i < 12; ++i) {
        EXPECT_GE(triangles[i], 4u);
        EXPECT_NEAR(merged->vertices()[triangles[i]].y, 5.0f, 1e-5f);
    }
    EXPECT_NEAR(merged->bounds().center.x, 5.5f, 1e-5f);
    EXPECT_NEAR(merged->bounds().extents.y, 2.5f, 1e-5f);
    EXPECT_TRUE(builder.empty()) << "a built builder starts over";
}

} // namespace
