/*
 * Draws small scenes and compares single pixels with colours computed from the material, light,
 * fog or sky settings. A test adds a camera, sets static render settings, adds meshes and calls
 * Draw, which fills the pixel data that Pixel and PixelAt then look up; renderer statistics serve
 * where the number of draw calls matters. World points are turned into pixels by the camera that
 * drew them. The last group draws once, changes or strips some data and checks that the picture
 * follows.
 */
#include "GlFixture.h"
#include "engine/mesh/Mesh.h"

namespace {

using render_test::GlFixture;
using render_test::Near;

constexpr glm::vec4 BLACK{0.0f, 0.0f, 0.0f, 1.0f};

using SceneOutput = GlFixture;

TEST_F(SceneOutput, AnEmptySceneIsTheClearColourEverywhere) {
    const glm::vec4 clear{0.2f, 0.4f, 0.6f, 1.0f};
    AddCamera({0, 0, 0}, {0, 0, 0}, clear);
    Draw();
    ASSERT_EQ(width, window.drawableWidth());
    // Steps of 7 and 5 sample the whole frame without testing each pixel.
    for (int y = 0; y < height; y += 7) {
        for (int x = 0; x < width; x += 5) {
            ASSERT_TRUE(Near(Pixel(x, y), Bytes(clear), 1)) << "at " << x << ", " << y;
        }
    }
}

TEST_F(SceneOutput, ALitCubeShowsAtItsProjectedPixelWithDiffuseAndAmbientLight) {
    engine::Camera& camera = AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    engine::RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    engine::GameObject* sun = world.CreateGameObject("Sun");
    auto* light = sun->AddComponent<engine::Light>();
    light->color = glm::vec4(1.0f);
    light->intensity = 0.6f;
    light->shadows = engine::LightShadows::None;
    auto paint = std::make_shared<engine::Material>("Paint", glm::vec4(0.5f, 0.25f, 0.1f, 1.0f));
    // No gloss and no shadows leave only the diffuse and ambient terms, so the expected colour can
    // be computed by hand.
    paint->glossiness = 0.0f;
    AddMesh(engine::Primitives::Cube(), {1.0f, 0.5f, 6.0f}, paint);
    Draw();

    const glm::vec3 center = camera.WorldToScreenPoint({1.0f, 0.5f, 5.5f});
    // The face towards the camera faces the light head on: colour × (ambient + light).
    EXPECT_TRUE(Near(PixelAt(center), {102, 51, 20, 255}));
    // The mirror image of the cube's position is empty, which shows that the cube is not drawn too
    // wide or on the wrong side.
    const glm::vec3 beside = camera.WorldToScreenPoint({-1.0f, 0.5f, 5.5f});
    EXPECT_TRUE(Near(PixelAt(beside), Bytes(BLACK), 1));
}

struct FacingCase {
    const char* name;
    // Turn about the vertical axis in degrees. The quad's normal is -z, towards the camera at 0;
    // 180 shows its back, which must be culled.
    float yaw;
    bool drawn;
};

std::ostream& operator<<(std::ostream& out, const FacingCase& facing) {
    return out << facing.name;
}

// The GL fixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class QuadFacing : public GlFixture, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(QuadFacing, OnlyTheFrontOfATriangleIsDrawn) {
    AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    engine::GameObject* quad =
        AddMesh(engine::Primitives::Quad(), {0, 0, 4}, Unlit({0.0f, 1.0f, 0.0f, 1.0f}));
    quad->transform().SetEulerAngles({0.0f, GetParam().yaw, 0.0f});
    Draw();
    const glm::ivec4 expected = GetParam().drawn ? glm::ivec4(0, 255, 0, 255) : Bytes(BLACK);
    EXPECT_TRUE(Near(Pixel(width / 2, height / 2), expected, 1));
}

INSTANTIATE_TEST_SUITE_P(Winding, QuadFacing,
                         ::testing::Values(FacingCase{"FacingTheCamera", 0.0f, true},
                                           FacingCase{"FacingAway", 180.0f, false}),
                         [](const auto& info) { return info.param.name; });

struct FogCase {
    const char* name;
    float distance;
    // Part of the object's own colour that is left: (80 - distance) / (80 - 50), limited to 0 and
    // 1. Distance 40 gives 1.33, cut to 1; 65 gives 0.5; 90 gives -0.33, raised to 0.
    float objectShare;
};

std::ostream& operator<<(std::ostream& out, const FogCase& fog) {
    return out << fog.name;
}

class LinearFog : public GlFixture, public ::testing::WithParamInterface<FogCase> {};

TEST_P(LinearFog, BlendsTowardsTheFogColourBetweenStartAndEnd) {
    AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = {0.0f, 0.0f, 1.0f, 1.0f};
    engine::RenderSettings::fogStartDistance = 50.0f;
    engine::RenderSettings::fogEndDistance = 80.0f;
    // Scaled to 20 so that the quad still covers the centre pixel when it is 90 away.
    AddMesh(engine::Primitives::Quad(), {0, 0, GetParam().distance}, Unlit({1, 0, 0, 1}),
            glm::vec3(20.0f));
    Draw();
    const float share = GetParam().objectShare;
    // What the red object loses, the blue fog gains: at 65 the pixel is half red and half blue.
    EXPECT_TRUE(Near(Pixel(width / 2, height / 2), Bytes({share, 0.0f, 1.0f - share, 1.0f}), 2));
}

INSTANTIATE_TEST_SUITE_P(Distances, LinearFog,
                         ::testing::Values(FogCase{"BeforeTheStart", 40.0f, 1.0f},
                                           FogCase{"Halfway", 65.0f, 0.5f},
                                           FogCase{"PastTheEnd", 90.0f, 0.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SceneOutput, ManyCopiesOfAMeshAreOneDrawCallWhateverTheirColours) {
    AddCamera({0, 10, -30}, {15, 0, 0}, BLACK);
    // A 20 × 20 grid of cubes, with the column from the remainder and the row from the quotient.
    for (int i = 0; i < 400; ++i) {
        engine::GameObject* cube =
            AddMesh(engine::Primitives::Cube(),
                    {static_cast<float>(i % 20) - 10.0f, 0.0f, static_cast<float>(i / 20)},
                    Unlit(glm::vec4(1.0f)), glm::vec3(0.5f));
        // Red takes seven values from 0 to 6/7, so the one call for all cubes must carry the
        // colour per instance.
        cube->GetComponent<engine::MeshRenderer>()->material().color = {
            static_cast<float>(i % 7) / 7.0f, 0.5f, 0.5f, 1.0f};
    }
    // A second mesh with 100 copies brings the totals to 500 instances and two calls.
    for (int i = 0; i < 100; ++i) {
        AddMesh(engine::Primitives::Sphere(),
                {static_cast<float>(i % 10), 2.0f, static_cast<float>(i / 10)},
                Unlit(glm::vec4(1.0f)), glm::vec3(0.5f));
    }
    Draw();
    EXPECT_EQ(renderer->stats().instances, 500);
    EXPECT_EQ(renderer->stats().drawCalls, 2) << "one call per mesh, not per renderer";
}

TEST_F(SceneOutput, HalfTransparentSurfacesBlendOverWhatIsBehind) {
    AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    auto glass = Unlit({1.0f, 1.0f, 1.0f, 0.5f});
    glass->transparent = true;
    AddMesh(engine::Primitives::Quad(), {0, 0, 3}, glass, glm::vec3(5.0f));
    Draw();
    // Half white over black: 0.5 × 255 = 127.5, rounded to 128.
    EXPECT_TRUE(Near(Pixel(width / 2, height / 2), {128, 128, 128, 255}, 2));
}

TEST_F(SceneOutput, AnObjectShadowsTheGroundUnderTheSun) {
    AddCamera({0, 10, -10}, {45, 0, 0}, BLACK);
    engine::RenderSettings::ambientLight = {0.3f, 0.3f, 0.3f, 1.0f};
    engine::GameObject* sun = world.CreateGameObject("Sun");
    // Pitched by 90 degrees, the light shines straight down, so the shadow lies directly under the
    // cube.
    sun->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->color = glm::vec4(1.0f);
    light->intensity = 0.6f;
    // Full strength removes all sunlight in the shadow, leaving exactly the ambient part.
    light->shadowStrength = 1.0f;
    auto ground = std::make_shared<engine::Material>("Ground", glm::vec4(1.0f));
    ground->glossiness = 0.0f;
    AddMesh(engine::Primitives::Plane(), {0, 0, 0}, ground);
    // With side 2 and centre height 3 the cube shades x and z from -1 to 1. The origin is inside,
    // while x = 3.5 is outside yet still on the 10 wide plane. The view line to the origin passes
    // below the cube, so the ground is what the pixel shows.
    AddMesh(engine::Primitives::Cube(), {0, 3, 0}, ground, glm::vec3(2.0f));
    Draw();
    const engine::Camera& camera = *engine::Camera::main();
    const glm::ivec4 shaded = PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}));
    const glm::ivec4 sunlit = PixelAt(camera.WorldToScreenPoint({3.5f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(sunlit, {230, 230, 230, 255}, 3)) << "white × (0.3 + 0.6)";
    EXPECT_TRUE(Near(shaded, {77, 77, 77, 255}, 3)) << "white × 0.3: ambient only";
}

TEST_F(SceneOutput, AMeshThatCannotBeDrawnDrawsNothing) {
    AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    AddMesh(std::make_shared<engine::Mesh>("empty"), {0, 0, 3}, Unlit({1, 1, 1, 1}));
    // Built from MakeQuad to get a mesh of its own; the shared quad must not be edited, as other
    // users would see the change.
    auto shrunk = std::make_shared<engine::Mesh>(engine::Primitives::MakeQuad());
    // Two vertices are left, fewer than a triangle needs, so the quad's triangles can no longer be
    // drawn.
    shrunk->SetVertices({{0, 0, 0}, {1, 0, 0}});
    AddMesh(shrunk, {0, 0, 3}, Unlit({1, 1, 1, 1}));
    // A renderer without any mesh must be skipped as well, without ending the frame.
    AddMesh(nullptr, {0, 0, 3}, Unlit({1, 1, 1, 1}));
    Draw();
    EXPECT_EQ(renderer->stats().drawCalls, 0);
    EXPECT_TRUE(Near(Pixel(width / 2, height / 2), Bytes(BLACK), 1));
}

TEST_F(SceneOutput, TheSkyRunsFromTheHorizonColourUpwards) {
    engine::Camera& camera = AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    camera.clearFlags = engine::CameraClearFlags::Skybox;
    engine::RenderSettings::skyHorizonColor = {1.0f, 1.0f, 1.0f, 1.0f};
    engine::RenderSettings::skyTopColor = {0.0f, 0.0f, 1.0f, 1.0f};
    Draw();
    // Rows count from the bottom, so row 5 looks below the horizon, where the horizon colour goes
    // on unchanged.
    EXPECT_TRUE(Near(Pixel(width / 2, 5), {255, 255, 255, 255}, 1)) << "below the horizon";
    const glm::ivec4 top = Pixel(width / 2, height - 1);
    // The view ends well short of straight up, so red has only partly faded and gets just an upper
    // bound. Blue is full in both sky colours and must not change.
    EXPECT_LT(top.x, 200);
    EXPECT_EQ(top.z, 255);
}

TEST_F(SceneOutput, TheSkyShowsOnlyWhereNoMeshIsAndThroughTransparentOnes) {
    engine::Camera& camera = AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    camera.clearFlags = engine::CameraClearFlags::Skybox;
    engine::RenderSettings::skyHorizonColor = {1.0f, 1.0f, 1.0f, 1.0f};
    // Top and horizon are both white, so the expected blend does not depend on how high a pixel
    // is.
    engine::RenderSettings::skyTopColor = {1.0f, 1.0f, 1.0f, 1.0f};
    AddMesh(engine::Primitives::Quad(), {-1, 0, 4}, Unlit({1, 0, 0, 1}));
    // Blue at half alpha over the white sky gives (128, 128, 255). The sky must already be in the
    // frame when the glass is blended, or the result would be darker.
    auto glass = Unlit({0.0f, 0.0f, 1.0f, 0.5f});
    glass->transparent = true;
    AddMesh(engine::Primitives::Quad(), {1, 0, 4}, glass);
    Draw();
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({-1, 0, 4})), {255, 0, 0, 255}, 1));
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({1, 0, 4})), {128, 128, 255, 255}, 2))
        << "half glass, half sky";
    EXPECT_TRUE(Near(Pixel(2, 2), {255, 255, 255, 255}, 1));
}

TEST_F(SceneOutput, ASecondCameraRendersIntoItsTexture) {
    AddCamera({0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1});
    engine::GameObject* second = world.CreateGameObject("Preview");
    // Placed 100 units aside, so that neither camera has the other's view: the quad appears in the
    // texture only.
    second->transform().SetPosition({100, 0, 0});
    auto* preview = second->AddComponent<engine::Camera>();
    preview->clearFlags = engine::CameraClearFlags::SolidColor;
    preview->backgroundColor = {0, 1, 0, 1};
    preview->targetTexture = std::make_shared<engine::RenderTexture>(32, 32);
    AddMesh(engine::Primitives::Quad(), {100, 0, 3}, Unlit({1, 0, 0, 1}));
    Draw();

    const std::vector<std::uint8_t> texture = preview->targetTexture->ReadPixels();
    // An assertion, not an expectation, because the lookups below index the data without a bounds
    // check.
    ASSERT_EQ(texture.size(), 32u * 32u * 4u);
    const auto at = [&](int x, int y) {
        // Four bytes per pixel, row by row: (16, 16) starts at (16 × 32 + 16) × 4 = 2112.
        const size_t i = (static_cast<size_t>(y) * 32u + static_cast<size_t>(x)) * 4u;
        return glm::ivec4(texture[i], texture[i + 1], texture[i + 2], texture[i + 3]);
    };
    EXPECT_TRUE(Near(at(16, 16), {255, 0, 0, 255}, 1));
    // The corner lies outside the quad and shows the preview camera's own background.
    EXPECT_TRUE(Near(at(1, 1), {0, 255, 0, 255}, 1));
    EXPECT_TRUE(Near(Pixel(width / 2, height / 2), {0, 0, 255, 255}, 1))
        << "the screen's camera sees none of it";
}

} // namespace

namespace {

using render_test::GlFixture;
using render_test::Near;

using SceneChanges = GlFixture;

TEST_F(SceneChanges, AnEditedMeshIsUploadedAgain) {
    AddCamera({0, 0, 0}, {0, 0, 0}, {0, 0, 0, 1});
    auto mesh = std::make_shared<engine::Mesh>(engine::Primitives::MakeQuad());
    AddMesh(mesh, {0, 0, 3}, Unlit({1, 1, 1, 1}));
    Draw();
    // The first Draw has to show the quad, so that its data is already uploaded when the edit
    // comes; otherwise the second check would prove nothing.
    ASSERT_TRUE(Near(Pixel(width / 2, height / 2), {255, 255, 255, 255}, 1));
    std::vector<glm::vec3> moved = mesh->vertices();
    for (glm::vec3& vertex : moved) {
        // The quad now spans x from 4.5 to 5.5 at distance 3, clear of the centre pixel.
        vertex.x += 5.0f;
    }
    mesh->SetVertices(std::move(moved));
    Draw();
    EXPECT_TRUE(Near(Pixel(width / 2, height / 2), {0, 0, 0, 255}, 1));
}

TEST_F(SceneChanges, TextureOffsetsScrollTheTexture) {
    AddCamera({0, 0, 0}, {0, 0, 0}, {0, 0, 0, 1});
    // Left half red, right half green.
    auto stripes = std::make_shared<engine::Texture>(
        2, 1, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255});
    // Nearest filtering keeps the two texels pure; smoothing would mix red and green near their
    // border.
    stripes->filter = engine::TextureFilter::Nearest;
    auto material = Unlit(glm::vec4(1.0f));
    material->texture = stripes;
    const engine::Camera& camera = *engine::Camera::main();
    AddMesh(engine::Primitives::Quad(), {0, 0, 3}, material, glm::vec3(2.0f));
    // The quad spans x from -1 to 1, so -0.5 is a quarter of the way across, at u = 0.25 in the
    // red texel. An offset of 0.5 moves it to u = 0.75, in the green one.
    const glm::vec3 leftQuarter = camera.WorldToScreenPoint({-0.5f, 0.0f, 3.0f});
    Draw();
    EXPECT_TRUE(Near(PixelAt(leftQuarter), {255, 0, 0, 255}, 1));
    // Changed on the material after it was handed to the renderer, so the next Draw must read the
    // offset afresh.
    material->textureOffset = {0.5f, 0.0f};
    Draw();
    EXPECT_TRUE(Near(PixelAt(leftQuarter), {0, 255, 0, 255}, 1));
}

TEST_F(SceneChanges, AMeshWithoutNormalsGetsThemFromItsTriangles) {
    AddCamera({0, 0, 0}, {0, 0, 0}, {0, 0, 0, 1});
    // Without ambient light the pixel depends on the normal alone: a missing or reversed one would
    // leave it black.
    engine::RenderSettings::ambientLight = {0, 0, 0, 1};
    auto* light = world.CreateGameObject("Sun")->AddComponent<engine::Light>();
    light->color = glm::vec4(1.0f);
    light->intensity = 0.5f;
    light->shadows = engine::LightShadows::None;
    auto bare = std::make_shared<engine::Mesh>(engine::Primitives::MakeQuad());
    // An empty list drops the quad's normals, so they have to be derived from the triangles'
    // winding.
    bare->SetNormals({});
    auto matte = std::make_shared<engine::Material>("Matte", glm::vec4(1.0f));
    matte->glossiness = 0.0f;
    AddMesh(bare, {0, 0, 3}, matte);
    Draw();
    EXPECT_TRUE(Near(Pixel(width / 2, height / 2), {128, 128, 128, 255}, 2))
        << "lit head on, as with its own normals";
}

TEST_F(SceneChanges, EmissionAddsLightOfItsOwn) {
    AddCamera({0, 0, 0}, {0, 0, 0}, {0, 0, 0, 1});
    engine::RenderSettings::ambientLight = {0, 0, 0, 1};
    auto glowing = std::make_shared<engine::Material>("Glow", glm::vec4(1.0f));
    // Green at 0.4 × 255 = 102. The white base colour adds nothing, since there is no light for it
    // to reflect.
    glowing->emissionColor = {0.0f, 0.4f, 0.0f, 1.0f};
    AddMesh(engine::Primitives::Quad(), {0, 0, 3}, glowing);
    Draw();
    EXPECT_TRUE(Near(Pixel(width / 2, height / 2), {0, 102, 0, 255}, 1))
        << "no light and no ambient: only the emission shows";
}

} // namespace
