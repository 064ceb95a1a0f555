/*
 * Renders small canvases through a hidden offscreen window and checks the colours that come back.
 * The fixture owns a window and a world whose render service draws into it; a test adds images and
 * text to the canvas, calls Draw to step the world and copy the frame into `pixels`, then samples
 * points with At. At reads the last copied frame, so Draw has to come first. Without a GL context
 * the tests are skipped rather than failed.
 */
#include "engine/core/World.h"
#include "engine/render/RenderService.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiService.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using engine::Image;

// Blue is low here (0.1) and full in white, so the label scan can tell letters from gaps by the
// blue channel alone.
constexpr glm::vec4 BACKGROUND{0.9f, 0.1f, 0.1f, 1.0f};
constexpr glm::vec4 CARD{0.1f, 0.2f, 0.9f, 1.0f};

// The canvas drawn for real through the offscreen GL driver, then read back.
class CanvasRender : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WindowOptions options;
        options.offscreen = true;
        options.hidden = true;
        window = engine::Window::Create(options);
        // The skip returns from SetUp with `world` still null; TearDown runs all the same, and
        // resetting empty pointers does nothing.
        if (!window) {
            GTEST_SKIP() << "no GL context: " << engine::Window::lastError();
        }
        world = std::make_unique<engine::World>();
        world->AddService<engine::RenderService>(*window, 0);
        canvas = &engine::CreateCanvas(*world);
    }

    void TearDown() override {
        // The world goes first because its render service was given the window.
        world.reset();
        window.reset();
    }

    // Each call appends a child to the canvas, so later images are painted over earlier ones.
    Image& Add(glm::vec2 position, glm::vec2 size, glm::vec4 color) {
        engine::RectTransform& rect = engine::CreateUiObject("Image", canvas->transform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        Image* image = rect.gameObject().AddComponent<Image>();
        image->color = color;
        return *image;
    }

    // Draws one frame and keeps its pixels.
    void Draw() {
        world->StepFixed();
        pixels = world->FindService<engine::RenderService>()->ReadFramePixels(width, height);
        ASSERT_EQ(width, 540);
        ASSERT_EQ(height, 1110);
    }

    // The pixel under a canvas point (units from the canvas centre).
    glm::vec4 At(glm::vec2 canvasPoint) const {
        const glm::ivec2 pixel(canvas->CanvasToScreen(canvasPoint));
        // Four bytes per pixel, row after row: at width 540, pixel (3, 2) starts at byte (2 × 540
        // + 3) × 4 = 4332.
        const size_t at = (static_cast<size_t>(pixel.y) * static_cast<size_t>(width) +
                           static_cast<size_t>(pixel.x)) *
                          4;
        return glm::vec4(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]) / 255.0f;
    }

    static void ExpectColor(glm::vec4 actual, glm::vec4 expected, const char* where) {
        // Alpha is left out; the tolerance of 0.02 is about 5 steps of 255.
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(actual[c], expected[c], 0.02f) << where << " channel " << c;
        }
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::World> world;
    // Owned by the world, so it dangles once TearDown has reset that.
    engine::Canvas* canvas = nullptr;
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
};

TEST_F(CanvasRender, ShapesFillsTextAndEmojiDrawInOneBatch) {
    Image& background = Add({0, 0}, {0, 0}, BACKGROUND);
    background.rectTransform()->Stretch();
    // Spans x -200 to 200 and y 400 to 800. The corner's arc is centred on (-100, 700), and the
    // probe at (-195, 795) lies about 134 units from it, beyond the radius of 100.
    Add({0, 600}, {400, 400}, CARD).cornerRadius = 100;
    Image& ring = Add({-250, 0}, {300, 300}, {1, 1, 1, 1});
    ring.sprite = engine::Sprite::Ring(40);
    Image& bar = Add({250, 0}, {300, 100}, {0, 1, 0, 1});
    bar.type = Image::Type::Filled;
    // The bar runs from x 100 to 400, so half a fill ends at 250: the probe at 180 is green and
    // the one at 320 shows the background.
    bar.SetFillAmount(0.5f);
    Image& coin = Add({0, -400}, {300, 300}, {1, 1, 1, 1});
    coin.sprite = engine::Sprite::Emoji("🪙");
    coin.preserveAspect = true;
    engine::RectTransform& box = engine::CreateUiObject("Label", canvas->transform());
    box.SetSizeDelta({600, 200});
    box.SetAnchoredPosition({0, -800});
    auto* label = box.gameObject().AddComponent<engine::Text>();
    label->SetText("WIN");
    label->fontSize = 180;
    label->alignment = engine::TextAnchor::MiddleCenter;
    Draw();

    ExpectColor(At({0, 600}), CARD, "card centre");
    // Inside the card's box but outside its rounded corner.
    ExpectColor(At({-195, 795}), BACKGROUND, "rounded corner");
    ExpectColor(At({-180, 600}), CARD, "card's straight edge");
    ExpectColor(At({-250, 0}), BACKGROUND, "ring's hole");
    ExpectColor(At({-250 + 130, 0}), {1, 1, 1, 1}, "ring");
    ExpectColor(At({180, 0}), {0, 1, 0, 1}, "filled half of the bar");
    ExpectColor(At({320, 0}), BACKGROUND, "empty half of the bar");
    // The picture comes from a font, so only the balance of its channels is checked, not an exact
    // colour.
    const glm::vec4 gold = At({0, -400});
    EXPECT_GT(gold.x, gold.z + 0.3f) << "the coin is golden";
    EXPECT_GT(gold.y, gold.z + 0.1f) << "the coin is golden";
    int white = 0;
    int red = 0;
    // 141 samples along the label's centre line, inside its 600 units. Blended edge pixels with
    // blue between 0.15 and 0.9 count as neither letter nor gap.
    for (float x = -280; x <= 280; x += 4) {
        const glm::vec4 pixel = At({x, -800});
        white += pixel.z > 0.9f ? 1 : 0;
        red += pixel.z < 0.15f ? 1 : 0;
    }
    EXPECT_GT(white, 10) << "letters across the label's middle";
    EXPECT_GT(red, 10) << "gaps between the letters";
    EXPECT_EQ(world->GetService<engine::UiService>().drawCalls(), 1);
}

TEST_F(CanvasRender, HigherCanvasDrawsOverLowerAndFadedGroupBlends) {
    Image& background = Add({0, 0}, {0, 0}, {0, 0, 0, 1});
    background.rectTransform()->Stretch();
    // Created before the blue image below, yet expected on top: the order value 10 decides, not
    // the order of creation.
    engine::Canvas& overlay = engine::CreateCanvas(*world, "Overlay", 10);
    engine::RectTransform& rect = engine::CreateUiObject("Cover", overlay.transform());
    rect.SetSizeDelta({400, 400});
    Image* cover = rect.gameObject().AddComponent<Image>();
    // The fade is the image's own alpha: 0.5 × 1 + 0.5 × 0 = 0.5 for red and green, 0.5 + 0.5 = 1
    // for blue.
    cover->color = {1, 1, 1, 0.5f};
    Add({0, 0}, {400, 400}, {0, 0, 1, 1});
    Draw();
    // Half-white over blue.
    ExpectColor(At({0, 0}), {0.5f, 0.5f, 1.0f, 1}, "overlay over the canvas");
    ExpectColor(At({300, 0}), {0, 0, 0, 1}, "background");
}

} // namespace
