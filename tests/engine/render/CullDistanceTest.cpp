/*
 * Checks that a mesh renderer's cull distance decides whether it is drawn, both in the pixel at
 * the cube's centre and in the renderer's count of instances. One parameterised test runs with
 * three limits against a cube fixed 20 units ahead of the camera: 0 sets no limit, 25 keeps the
 * cube and 15 drops it.
 */
#include "GlFixture.h"

namespace {

using render_test::GlFixture;
using render_test::Near;

constexpr glm::vec4 BLACK{0, 0, 0, 1};
constexpr glm::vec4 GREEN{0, 1, 0, 1};

struct CullCase {
    const char* name;
    float cullDistance;
    bool drawn;
};

class CullDistance : public GlFixture, public ::testing::WithParamInterface<CullCase> {};

// A cube 20 ahead of the camera, well inside its far plane.
TEST_P(CullDistance, APropFartherThanItsCullDistanceIsNotDrawn) {
    const engine::Camera& camera = AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    const glm::vec3 where{0, 0, 20};
    engine::GameObject* cube =
        AddMesh(engine::Primitives::Cube(), where, Unlit(GREEN), glm::vec3(4.0f));
    cube->GetComponent<engine::MeshRenderer>()->cullDistance = GetParam().cullDistance;
    Draw();
    const glm::ivec4 expected = Bytes(GetParam().drawn ? GREEN : BLACK);
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint(where)), expected));
    // The count also catches a cube that was submitted but left no mark on the pixel.
    EXPECT_EQ(renderer->stats().instances, GetParam().drawn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, CullDistance,
                         ::testing::Values(CullCase{"NoLimit", 0.0f, true},
                                           CullCase{"LimitBeyondIt", 25.0f, true},
                                           CullCase{"LimitShortOfIt", 15.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
