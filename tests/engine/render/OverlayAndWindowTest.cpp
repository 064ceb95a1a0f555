/*
 * Tests the passes drawn over the scene and the size of the frame when the window changes.
 * FillPass clears the whole frame to one colour and notes its order in the test's list, which
 * shows both the sequence of the passes and which one ended on top. The other tests change the
 * window that the whole program shares, so they restore it before their first check.
 */
#include "GlFixture.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace {

using render_test::Near;

// Fills the frame with one colour and notes when it ran.
class FillPass : public engine::OverlayPass {
public:
    FillPass(int order, glm::vec4 color, std::vector<int>& calls)
        : order_(order), color_(color), calls_(calls) {}
    int order() const override { return order_; }
    void DrawOverlay(int width, int height) override {
        calls_.push_back(order_);
        drawnWidth = width;
        drawnHeight = height;
        glClearColor(color_.x, color_.y, color_.z, color_.w);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    int drawnWidth = 0;
    int drawnHeight = 0;

private:
    int order_;
    glm::vec4 color_;
    // A reference, so that several passes can write to one list; the list must outlive them.
    std::vector<int>& calls_;
};

using OverlayAndWindow = render_test::GlFixture;

TEST_F(OverlayAndWindow, OverlaysDrawAfterTheSceneLowestOrderFirst) {
    AddCamera({0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1});
    std::vector<int> calls;
    FillPass top(5, {1, 0, 1, 1}, calls);
    FillPass bottom(-1, {0, 1, 0, 1}, calls);
    // The higher order is added first, so drawing in the order of adding would give 5, -1 and
    // fail.
    renderer->AddOverlay(&top);
    renderer->AddOverlay(&bottom);
    Draw();
    EXPECT_EQ(calls, (std::vector<int>{-1, 5}));
    EXPECT_EQ(top.drawnWidth, width);
    EXPECT_EQ(top.drawnHeight, height);
    EXPECT_TRUE(Near(Pixel(3, 3), {255, 0, 255, 255}, 1)) << "the last pass is on top";
    // The renderer outlives these two local passes and was given plain pointers to them, so they
    // must be removed before the test returns.
    renderer->RemoveOverlay(&top);
    renderer->RemoveOverlay(&bottom);
    Draw();
    EXPECT_TRUE(Near(Pixel(3, 3), {0, 0, 255, 255}, 1));
}

TEST_F(OverlayAndWindow, AResizedWindowDrawsAtItsNewSize) {
    AddCamera({0, 0, 0}, {0, 0, 0}, {1, 0, 0, 1});
    const int oldWidth = window.drawableWidth();
    const int oldHeight = window.drawableHeight();
    SDL_SetWindowSize(window.sdlWindow(), 80, 100);
    window.RefreshSize();
    Draw();
    SDL_SetWindowSize(window.sdlWindow(), oldWidth, oldHeight);
    window.RefreshSize();
    EXPECT_EQ(width, 80);
    EXPECT_EQ(height, 100);
    EXPECT_EQ(engine::Screen::width(), oldWidth);
    // The top right pixel of the 80 × 100 frame, which shows that the drawing reached the new
    // corner.
    EXPECT_TRUE(Near(Pixel(79, 99), {255, 0, 0, 255}, 1));
}

// Full screen keeps the game's portrait shape in the middle of a wide window, and the game
// (its frame, the Screen size) is as large as that letterbox.
TEST_F(OverlayAndWindow, FullScreenDrawsTheGameInAPortraitLetterbox) {
    AddCamera({0, 0, 0}, {0, 0, 0}, {1, 0, 0, 1});
    const int oldWidth = window.windowWidth();
    const int oldHeight = window.windowHeight();
    SDL_SetWindowSize(window.sdlWindow(), 400, 200);
    // The aspect is width over height, so the game is half as wide as it is tall.
    window.SetLetterboxAspect(0.5f);
    window.SetFullscreen(true);
    // These values are read while the window is full screen, because leaving it changes them.
    const int outputWidth = window.outputWidth();
    const int outputHeight = window.outputHeight();
    const int gameWidth = window.drawableWidth();
    const int gameHeight = window.drawableHeight();
    const int areaX = window.areaX();
    const int screenWidth = engine::Screen::width();
    Draw();
    window.SetFullscreen(false);
    SDL_SetWindowSize(window.sdlWindow(), oldWidth, oldHeight);
    window.RefreshSize();

    ASSERT_GT(outputWidth, outputHeight) << "the window is wide";
    EXPECT_EQ(gameHeight, outputHeight);
    EXPECT_EQ(gameWidth, outputHeight / 2);
    // The spare width is split evenly: an output of 400 × 200 holds a game 100 wide, starting at x
    // = 150.
    EXPECT_EQ(areaX, (outputWidth - gameWidth) / 2);
    EXPECT_EQ(screenWidth, gameWidth);
    EXPECT_EQ(width, gameWidth) << "the frame is drawn at the letterbox's size";
    EXPECT_FALSE(window.letterboxed()) << "leaving full screen gives the whole window back";
    EXPECT_EQ(window.drawableWidth(), window.outputWidth());
}

} // namespace
