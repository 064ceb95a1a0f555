/*
 * Drives a paged scroll view with the scripted finger and checks where it comes to rest. The
 * fixture builds the viewport, content and pages, and logs page changes and button clicks. A test
 * swipes or calls ChangePage, lets the snap finish with Settle, then compares the current page,
 * the scroll position and the logs. Scroll position is counted in pages, so 1.0 means the second
 * page is centred, and dragging left raises it.
 */
#include "engine/ui/ScrollRectSwipe.h"

#include "UiFixture.h"
#include "engine/ui/Button.h"

#include <vector>

namespace {

using engine::ScrollRectSwipe;
using uitest::UiTest;

constexpr float PAGE_WIDTH = 800.0f;
// Frames to let a snap finish.
constexpr int SETTLE_FRAMES = 30;

// A viewport 800 units wide showing three pages, each with a button in its middle.
class ScrollRectSwipeTest : public UiTest {
protected:
    ScrollRectSwipeTest() {
        engine::Image& viewport = AddImage(root(), {0, 0}, {PAGE_WIDTH, 1000}, "Viewport");
        viewport.color.w = 0.0f;
        swipe = viewport.gameObject().AddComponent<ScrollRectSwipe>();
        engine::RectTransform& content = AddRect(viewport.transform(), {0, 0}, {0, 0}, "Content");
        swipe->content = &content;
        for (int i = 0; i < 3; ++i) {
            // The pages all start at the same place with a token size, so the spacing the tests
            // see comes from the component and not from this setup.
            engine::RectTransform& page = AddRect(content.transform(), {0, 0}, {10, 10}, "Page");
            engine::Image& button = AddImage(page.transform(), {0, 0}, {300, 300}, "Button");
            button.gameObject().AddComponent<engine::Button>()->onClick.Subscribe(
                [this, i] { clicks.push_back(i); });
        }
        swipe->OnPageChanged.Subscribe([this](int page) { pages.push_back(page); });
        // Runs one frame before the test body, so each test starts with the view already set up.
        world.StepFixed();
    }

    // Drags from x = 0 by `distance` units over `frames` frames, then lets go.
    void Swipe(float distance, int frames) {
        Press({0, 200});
        for (int i = 1; i <= frames; ++i) {
            // Each move takes one frame, so the frame count sets the speed: 240 units over 40
            // frames is 6 a frame, over 3 frames it is 80. The last step lands exactly on the full
            // distance.
            MoveTo({distance * static_cast<float>(i) / static_cast<float>(frames), 200});
        }
        Release();
    }

    void Settle() { world.StepFixed(SETTLE_FRAMES); }

    // Gives a page's x in canvas units from the canvas centre, not in pixels. The viewport sits at
    // that centre, so 0 means the page is in the middle of it.
    float PageOnScreenX(int page) {
        canvas->ForceUpdate();
        const engine::Transform& pages = swipe->content->transform();
        return canvas->ScreenToCanvas(glm::vec2(pages.GetChild(page)->position())).x;
    }

    ScrollRectSwipe* swipe = nullptr;
    std::vector<int> pages;
    std::vector<int> clicks;
};

TEST_F(ScrollRectSwipeTest, LaysPagesSideBySide) {
    EXPECT_EQ(swipe->pageCount(), 3);
    EXPECT_NEAR(PageOnScreenX(0), 0.0f, 1e-3f);
    EXPECT_NEAR(PageOnScreenX(1), PAGE_WIDTH, 1e-3f);
    EXPECT_NEAR(PageOnScreenX(2), 2.0f * PAGE_WIDTH, 1e-3f);
}

TEST_F(ScrollRectSwipeTest, ShortSlowSwipeSnapsBackToThePage) {
    Swipe(-PAGE_WIDTH * 0.3f, 40);
    // Read before settling, to prove that the drag did move the content and the later 0 comes from
    // snapping back.
    EXPECT_TRUE(swipe->scrollPosition() > 0.0f);
    Settle();
    EXPECT_EQ(swipe->currentPage(), 0);
    EXPECT_FLOAT_EQ(swipe->scrollPosition(), 0.0f);
    // Returning to the same page is not a change, so nothing is reported.
    EXPECT_TRUE(pages.empty());
    EXPECT_NEAR(PageOnScreenX(0), 0.0f, 1e-3f);
}

TEST_F(ScrollRectSwipeTest, LongSwipeSnapsToTheNextPage) {
    // 560 of 800 units is past half way, so the nearest page is the next one even at low speed.
    Swipe(-PAGE_WIDTH * 0.7f, 40);
    Settle();
    EXPECT_EQ(swipe->currentPage(), 1);
    EXPECT_FLOAT_EQ(swipe->scrollPosition(), 1.0f);
    EXPECT_EQ(pages, std::vector<int>{1});
    EXPECT_NEAR(PageOnScreenX(1), 0.0f, 1e-3f);
}

TEST_F(ScrollRectSwipeTest, QuickFlickTurnsThePageShortOfHalfWay) {
    // The same distance as the slow swipe that snaps back, but in 3 frames, so only the speed can
    // turn the page.
    Swipe(-PAGE_WIDTH * 0.3f, 3);
    Settle();
    EXPECT_EQ(swipe->currentPage(), 1);
    EXPECT_EQ(pages, std::vector<int>{1});
}

TEST_F(ScrollRectSwipeTest, SwipeBackReturnsToThePreviousPage) {
    swipe->ChangePage(2, true);
    // The jump to page 2 is itself reported, so the log is cleared to leave just the swipe's
    // change.
    pages.clear();
    // Dragging right by 0.6 of a page takes the position from 2 towards 1.4, which is nearer to
    // page 1.
    Swipe(PAGE_WIDTH * 0.6f, 40);
    Settle();
    EXPECT_EQ(swipe->currentPage(), 1);
    EXPECT_EQ(pages, std::vector<int>{1});
}

TEST_F(ScrollRectSwipeTest, PullingPastTheFirstPageStretchesOnlyWhenElastic) {
    swipe->movementType = ScrollRectSwipe::MovementType::Clamped;
    Press({0, 200});
    MoveTo({PAGE_WIDTH * 0.5f, 200});
    EXPECT_FLOAT_EQ(swipe->scrollPosition(), 0.0f);
    // Ends the clamped drag before the mode changes, so the elastic pull starts as a new drag from
    // page 0.
    Release();
    Settle();
    swipe->movementType = ScrollRectSwipe::MovementType::Elastic;
    Press({0, 200});
    MoveTo({PAGE_WIDTH * 0.5f, 200});
    const float stretched = swipe->scrollPosition();
    EXPECT_LT(stretched, 0.0f);
    // Resisting: less than the half page the finger moved.
    EXPECT_GT(stretched, -0.5f);
    Release();
    Settle();
    EXPECT_EQ(swipe->currentPage(), 0);
    EXPECT_FLOAT_EQ(swipe->scrollPosition(), 0.0f);
}

TEST_F(ScrollRectSwipeTest, ChangePageReportsAndClampsTheIndex) {
    // With three pages, index 7 is clamped to 2, and true puts the scroll position there at once.
    swipe->ChangePage(7, true);
    EXPECT_EQ(swipe->currentPage(), 2);
    EXPECT_FLOAT_EQ(swipe->scrollPosition(), 2.0f);
    // With false the current page changes right away, while the scroll position is checked only
    // once the snap has had time to finish.
    swipe->ChangePage(0, false);
    EXPECT_EQ(swipe->currentPage(), 0);
    Settle();
    EXPECT_FLOAT_EQ(swipe->scrollPosition(), 0.0f);
    // The clamped index is reported, not the 7 that was asked for.
    EXPECT_EQ(pages, (std::vector<int>{2, 0}));
}

TEST_F(ScrollRectSwipeTest, NotInteractableIgnoresSwipes) {
    swipe->interactable = false;
    // Long enough to turn the page if swipes were accepted.
    Swipe(-PAGE_WIDTH * 0.9f, 20);
    Settle();
    EXPECT_EQ(swipe->currentPage(), 0);
    EXPECT_FLOAT_EQ(swipe->scrollPosition(), 0.0f);
}

TEST_F(ScrollRectSwipeTest, SwipeStartingOnAButtonDoesNotClickIt) {
    Swipe(-PAGE_WIDTH * 0.7f, 40);
    EXPECT_TRUE(clicks.empty());
    Settle();
    // Page 1 is now in the middle, so this tap reaches its button and shows that buttons still
    // answer clicks after a swipe.
    Tap({0, 0});
    EXPECT_EQ(clicks, std::vector<int>{1});
}

} // namespace
