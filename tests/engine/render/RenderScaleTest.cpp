/*
 * Checks that the scene can be rendered at a reduced size while the finished frame and its
 * overlays keep the window's size. A test installs a preset with the wanted scale, draws, and
 * compares the renderer's scene size with the window's drawable size. Pixels of a lit cube show
 * that the stretched picture still lines up with the camera's projection, and a one-pixel column
 * shows whether overlays were stretched too. Quality settings are static, so the fixture saves and
 * restores them around each test.
 */
#include "GlFixture.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/QualitySettings.h"

#include <array>
#include <epoxy/gl.h>
#include <filesystem>
#include <fstream>

namespace {

using render_test::Near;

constexpr glm::vec4 BLACK{0.0f, 0.0f, 0.0f, 1.0f};
// Paint colour × (ambient 0.2 + light 0.6) × 255: 0.5 gives 102, 0.25 gives 51 and 0.1 gives 20.4,
// stored as 20.
constexpr glm::ivec4 LIT_PAINT{102, 51, 20, 255};

// Paints one column of window pixels white; drawn at any lower resolution it would smear.
class ColumnPass : public engine::OverlayPass {
public:
    explicit ColumnPass(int column) : column_(column) {}
    void DrawOverlay(int width, int height) override {
        drawnWidth = width;
        // glClear ignores the viewport but obeys the scissor box, which limits the white to one
        // column.
        glEnable(GL_SCISSOR_TEST);
        glScissor(column_, 0, 1, height);
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // Scissoring is context state; left on, it would clip later drawing to this column.
        glDisable(GL_SCISSOR_TEST);
    }
    // Stays 0 until the overlay is first drawn, so a pass that was skipped fails the width check.
    int drawnWidth = 0;

private:
    int column_;
};

class RenderScale : public render_test::GlFixture {
protected:
    RenderScale()
        : savedPresets_(engine::QualitySettings::presets()),
          savedLevel_(engine::QualitySettings::GetQualityLevel()) {}
    ~RenderScale() override {
        // Presets go back before the level, because the level is an index into them.
        engine::QualitySettings::SetPresets(savedPresets_);
        engine::QualitySettings::SetQualityLevel(savedLevel_);
    }

    // Replaces all presets with a single one whose last field is the render scale; level 0 is then
    // the only valid index.
    static void UseScale(float scale) {
        engine::QualitySettings::SetPresets({{"Test", false, 0, 1.0f, scale}});
        engine::QualitySettings::SetQualityLevel(0);
    }

    // The lit cube of the scene output tests: its face towards the camera is one flat colour.
    engine::Camera& LitCubeScene() {
        engine::Camera& camera = AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
        engine::RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
        engine::GameObject* sun = world.CreateGameObject("Sun");
        auto* light = sun->AddComponent<engine::Light>();
        light->color = glm::vec4(1.0f);
        light->intensity = 0.6f;
        light->shadows = engine::LightShadows::None;
        auto paint =
            std::make_shared<engine::Material>("Paint", glm::vec4(0.5f, 0.25f, 0.1f, 1.0f));
        paint->glossiness = 0.0f;
        // A unit cube centred at z = 6 has its near face at z = 5.5, which is why the tests probe
        // (1, 0.5, 5.5). The point at x = -1 misses it.
        AddMesh(engine::Primitives::Cube(), {1.0f, 0.5f, 6.0f}, paint);
        return camera;
    }

private:
    std::vector<engine::QualityPreset> savedPresets_;
    int savedLevel_;
};

// Width and height from a PNG's header, big-endian after the signature and chunk head.
std::array<int, 2> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Zero-filled, so a missing or short file yields a size of 0 and fails the comparison instead
    // of reading stray bytes.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    const auto word = [&](size_t at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    // 8 signature bytes, 4 of chunk length and 4 of chunk type come first, so the width starts at
    // byte 16 and the height at 20. Bytes 0, 0, 2, 128 would read as 2 × 256 + 128 = 640.
    return {word(16), word(20)};
}

TEST_F(RenderScale, AHalfScaleSceneIsStretchedToAWindowSizedFrame) {
    UseScale(0.5f);
    engine::Camera& camera = LitCubeScene();
    Draw();
    EXPECT_EQ(renderer->sceneWidth(), window.drawableWidth() / 2);
    EXPECT_EQ(renderer->sceneHeight(), window.drawableHeight() / 2);
    ASSERT_EQ(width, window.drawableWidth());
    ASSERT_EQ(height, window.drawableHeight());
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({1.0f, 0.5f, 5.5f})), LIT_PAINT));
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({-1.0f, 0.5f, 5.5f})), {0, 0, 0, 255}, 1));

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "render_scale_screenshot.png";
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    const std::array<int, 2> size = PngSize(file);
    // Removed before the size checks, so a failing expectation leaves no file behind.
    std::filesystem::remove(file);
    EXPECT_EQ(size[0], window.drawableWidth());
    EXPECT_EQ(size[1], window.drawableHeight());
}

TEST_F(RenderScale, OverlaysDrawAtTheWindowsFullResolution) {
    UseScale(0.5f);
    AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    // At half scale one scene pixel covers window columns 40 and 41, so an overlay drawn there
    // could not whiten 41 alone.
    ColumnPass column(41);
    renderer->AddOverlay(&column);
    Draw();
    // The renderer was given a pointer to a local object, so it must let go before the test ends.
    renderer->RemoveOverlay(&column);
    EXPECT_EQ(column.drawnWidth, window.drawableWidth());
    const int row = height / 2;
    EXPECT_TRUE(Near(Pixel(41, row), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(Near(Pixel(40, row), {0, 0, 0, 255}, 0)) << "a smeared overlay";
    EXPECT_TRUE(Near(Pixel(42, row), {0, 0, 0, 255}, 0)) << "a smeared overlay";
}

// The offscreen window is a single buffer, so what the frame left in it can be read back.
std::vector<std::uint8_t> WindowPixels(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    // Framebuffer 0 is the window itself, not one of the renderer's own targets.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

TEST_F(RenderScale, AnUnkeptScaledFrameGoesStraightToTheWindowWithSharpOverlays) {
    UseScale(0.5f);
    engine::Camera& camera = LitCubeScene();
    ColumnPass column(41);
    renderer->AddOverlay(&column);
    renderer->SetFrameKept(false);
    // Steps the world directly and fills the fixture's width, height and pixels by hand, because
    // Pixel and PixelAt look them up and no kept frame exists to supply them.
    world.StepFixed();
    width = window.drawableWidth();
    height = window.drawableHeight();
    pixels = WindowPixels(width, height);
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({1.0f, 0.5f, 5.5f})), LIT_PAINT));
    // The cube's lower edge is at y = 0, level with the camera, so a row a quarter of the way up
    // lies below it and shows the column against black.
    const int row = height / 4;
    EXPECT_TRUE(Near(Pixel(41, row), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(Near(Pixel(40, row), {0, 0, 0, 255}, 0)) << "a smeared overlay";
    int readWidth = -1;
    int readHeight = -1;
    EXPECT_TRUE(renderer->ReadFramePixels(readWidth, readHeight).empty())
        << "nothing is kept to read";

    // Keeping can be switched back on between frames; the same scene and overlay must then be
    // readable through Draw again.
    renderer->SetFrameKept(true);
    Draw();
    renderer->RemoveOverlay(&column);
    EXPECT_EQ(width, window.drawableWidth());
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({1.0f, 0.5f, 5.5f})), LIT_PAINT));
    EXPECT_TRUE(Near(Pixel(41, row), {255, 255, 255, 255}, 0));
}

TEST_F(RenderScale, GoingBackToFullScaleDrawsTheSceneAtTheWindowsSize) {
    engine::Camera& camera = LitCubeScene();
    // The small size is drawn first so that the second Draw has to enlarge targets that already
    // exist.
    UseScale(0.5f);
    Draw();
    UseScale(1.0f);
    Draw();
    EXPECT_EQ(renderer->sceneWidth(), window.drawableWidth());
    EXPECT_EQ(renderer->sceneHeight(), window.drawableHeight());
    ASSERT_EQ(width, window.drawableWidth());
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({1.0f, 0.5f, 5.5f})), LIT_PAINT));
}

TEST_F(RenderScale, OnlyTheCheaperDefaultPresetsShrinkTheScene) {
    AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    // Presets run from cheapest to best, so the last index is the full-scale one. The loop expects
    // each level below it to shrink the scene but not the frame.
    const int best = static_cast<int>(engine::QualitySettings::presets().size()) - 1;
    engine::QualitySettings::SetQualityLevel(best);
    Draw();
    EXPECT_EQ(renderer->sceneWidth(), window.drawableWidth());
    EXPECT_EQ(renderer->sceneHeight(), window.drawableHeight());
    for (int level = 0; level < best; ++level) {
        engine::QualitySettings::SetQualityLevel(level);
        Draw();
        EXPECT_LT(renderer->sceneWidth(), window.drawableWidth()) << "level " << level;
        EXPECT_LT(renderer->sceneHeight(), window.drawableHeight()) << "level " << level;
        EXPECT_EQ(width, window.drawableWidth()) << "level " << level;
        EXPECT_EQ(height, window.drawableHeight()) << "level " << level;
    }
}

TEST_F(RenderScale, ScalesOutsideTheAllowedRangeAreClamped) {
    AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    UseScale(0.0f);
    EXPECT_FLOAT_EQ(engine::QualitySettings::RenderScale(),
                    engine::QualitySettings::MIN_RENDER_SCALE);
    Draw();
    // A request of 0 becomes the minimum of a quarter, so the scene never collapses to zero
    // pixels; 3 is cut to 1 further down.
    EXPECT_EQ(renderer->sceneWidth(), window.drawableWidth() / 4);
    UseScale(3.0f);
    EXPECT_FLOAT_EQ(engine::QualitySettings::RenderScale(), 1.0f);
    Draw();
    EXPECT_EQ(renderer->sceneWidth(), window.drawableWidth());
}

} // namespace
