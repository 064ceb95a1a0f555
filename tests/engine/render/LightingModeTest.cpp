/*
 * Draws the same small scenes with per-pixel and per-vertex lighting and expects the same colours
 * from both. The fixture swaps the global quality presets for a single one that carries the mode
 * under test, and puts the old presets and level back at the end. Each test sets the global
 * ambient light, builds its scene, draws once and compares pixels with bytes worked out by hand.
 */
#include "GlFixture.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"

namespace {

using render_test::Near;

constexpr glm::vec4 BLACK{0.0f, 0.0f, 0.0f, 1.0f};

struct LightingCase {
    const char* name;
    bool perPixel;
};

// GoogleTest prints a parameter with this operator, so a failure shows the mode's name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const LightingCase& lighting) {
    return out << lighting.name;
}

// The same scenes lit per pixel and per vertex: flat faces must come out the same either way.
class LightingMode : public render_test::GlFixture,
                     public ::testing::WithParamInterface<LightingCase> {
protected:
    // The initialisers copy the current presets and level before the body replaces them.
    LightingMode()
        : savedPresets_(engine::QualitySettings::presets()),
          savedLevel_(engine::QualitySettings::GetQualityLevel()) {
        UsePreset(false);
    }
    ~LightingMode() override {
        // The presets go back before the level, because the saved level may be an index that the
        // single test preset does not have.
        engine::QualitySettings::SetPresets(savedPresets_);
        engine::QualitySettings::SetQualityLevel(savedLevel_);
    }

    // Installs one preset and selects it as level 0. The constructor calls it without shadows, and
    // a test that wants them calls it again before drawing.
    void UsePreset(bool shadows) {
        engine::QualityPreset preset{"Test", shadows, 0, 1.0f, 1.0f};
        preset.perPixelLighting = GetParam().perPixel;
        engine::QualitySettings::SetPresets({preset});
        engine::QualitySettings::SetQualityLevel(0);
    }

    // With its rotation left alone the light shines along +z; a test that needs another direction
    // turns it.
    engine::Light& Sun(float intensity) {
        engine::GameObject* sun = world.CreateGameObject("Sun");
        auto* light = sun->AddComponent<engine::Light>();
        light->color = glm::vec4(1.0f);
        light->intensity = intensity;
        light->shadows = engine::LightShadows::None;
        return *light;
    }

    // Zero glossiness keeps highlights out, so the expected colours are just the base colour times
    // ambient plus light.
    static std::shared_ptr<engine::Material> Matte(glm::vec4 color) {
        auto paint = std::make_shared<engine::Material>("Paint", color);
        paint->glossiness = 0.0f;
        return paint;
    }

private:
    std::vector<engine::QualityPreset> savedPresets_;
    int savedLevel_;
};

TEST_P(LightingMode, AFaceTowardsTheLightIsItsColourTimesAmbientAndLight) {
    engine::Camera& camera = AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    engine::RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    Sun(0.6f);
    AddMesh(engine::Primitives::Cube(), {1.0f, 0.5f, 6.0f}, Matte({0.5f, 0.25f, 0.1f, 1.0f}));
    Draw();
    // Ambient and light add up to 0.2 + 0.6 = 0.8, so red is 0.5 * 0.8 * 255 = 102, green is 51
    // and blue is 20.4, rounded to 20.
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({1.0f, 0.5f, 5.5f})), {102, 51, 20, 255}));
}

TEST_P(LightingMode, AFaceSideOnToTheLightGetsAmbientOnly) {
    engine::Camera& camera = AddCamera({0, 10, -10}, {45, 0, 0}, BLACK);
    engine::RenderSettings::ambientLight = {0.3f, 0.3f, 0.3f, 1.0f};
    Sun(0.6f); // shining along +z: the ground below is side on to it
    AddMesh(engine::Primitives::Plane(), {0, 0, 0}, Matte(glm::vec4(1.0f)));
    Draw();
    // The sun adds nothing here, which leaves 0.3 * 255 = 76.5, rounded to 77.
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f})), {77, 77, 77, 255}));
}

TEST_P(LightingMode, EmissionAndFogStillApply) {
    AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    engine::RenderSettings::ambientLight = {0, 0, 0, 1};
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = {0.0f, 0.0f, 1.0f, 1.0f};
    engine::RenderSettings::fogStartDistance = 50.0f;
    engine::RenderSettings::fogEndDistance = 80.0f;
    auto glowing = std::make_shared<engine::Material>("Glow", glm::vec4(1.0f));
    glowing->emissionColor = {0.0f, 0.8f, 0.0f, 1.0f};
    AddMesh(engine::Primitives::Quad(), {0, 0, 65}, glowing, glm::vec3(20.0f));
    Draw();
    // Distance 65 is halfway from 50 to 80, so fog and surface each count for half: green is 0.8 *
    // 0.5 * 255 = 102 and blue is 0.5 * 255 = 127.5, rounded to 128. With black ambient and no
    // light, the white base colour adds nothing.
    EXPECT_TRUE(Near(Pixel(width / 2, height / 2), {0, 102, 128, 255}, 2))
        << "half the emission, half the fog";
}

TEST_P(LightingMode, TexturedAndPlainMeshesEachKeepTheirOwnColour) {
    engine::Camera& camera = AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    // Full ambient with no light makes each quad appear in exactly its own colour.
    engine::RenderSettings::ambientLight = {1.0f, 1.0f, 1.0f, 1.0f};
    auto painted = Matte(glm::vec4(1.0f));
    painted->texture = engine::Texture::SolidColor({1.0f, 0.0f, 0.0f, 1.0f});
    // Drawn in both orders, so a program left bound from the other batch would show.
    AddMesh(engine::Primitives::Quad(), {-1, 0, 4}, painted);
    AddMesh(engine::Primitives::Quad(), {1, 0, 4}, Matte({0.0f, 1.0f, 0.0f, 1.0f}));
    AddMesh(engine::Primitives::Quad(), {-1, 1.5f, 4}, Matte({0.0f, 0.0f, 1.0f, 1.0f}));
    AddMesh(engine::Primitives::Quad(), {1, 1.5f, 4}, painted);
    Draw();
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({-1, 0, 4})), {255, 0, 0, 255}, 2));
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({1, 0, 4})), {0, 255, 0, 255}, 2));
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({-1, 1.5f, 4})), {0, 0, 255, 255}, 2));
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({1, 1.5f, 4})), {255, 0, 0, 255}, 2));
}

TEST_P(LightingMode, ShadowsAreCastWhateverTheLightingMode) {
    UsePreset(true);
    engine::Camera& camera = AddCamera({0, 10, -10}, {45, 0, 0}, BLACK);
    engine::RenderSettings::ambientLight = {0.3f, 0.3f, 0.3f, 1.0f};
    engine::Light& sun = Sun(0.6f);
    // Turned to shine straight down, so the ground faces the sun and the cube's shadow covers
    // -1..1 in x and z around the origin.
    sun.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    sun.shadows = engine::LightShadows::Map;
    sun.shadowStrength = 1.0f;
    AddMesh(engine::Primitives::Plane(), {0, 0, 0}, Matte(glm::vec4(1.0f)));
    AddMesh(engine::Primitives::Cube(), {0, 3, 0}, Matte(glm::vec4(1.0f)), glm::vec3(2.0f));
    Draw();
    // The camera can see this point under the cube: its line of sight is at z = -2 when it comes
    // down to y = 2, the cube's underside, and the cube only begins at z = -1.
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f})), {77, 77, 77, 255}))
        << "under the cube: ambient only";
    // Well outside the shadow, which ends at x = 1: (0.3 + 0.6) * 255 = 229.5, rounded to 230.
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({3.5f, 0.0f, 0.0f})), {230, 230, 230, 255}));
}

INSTANTIATE_TEST_SUITE_P(Modes, LightingMode,
                         ::testing::Values(LightingCase{"PerPixel", true},
                                           LightingCase{"PerVertex", false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
