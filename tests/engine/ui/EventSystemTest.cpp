/*
 * Checks which object a pointer hits and which buttons click as a result. Tests place buttons on
 * the fixture's canvas, drive the pointer with Tap or with Press, MoveTo and Release, and compare
 * click counters; TopmostAt asks the UI service directly for the front hit without clicking.
 * Points are given in canvas units from the centre and turned into screen positions by Screen. The
 * cases cover paint order, canvas groups, button state, tinting and a handler that throws.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiService.h"

#include <stdexcept>

namespace {

using engine::Button;
using engine::CanvasGroup;
using uitest::UiTest;

class EventSystemTest : public UiTest {
protected:
    // A button of 200 × 200 units centred at `position`, counting its clicks.
    Button& AddButton(engine::Transform& parent, glm::vec2 position, int& clicks,
                      std::string name) {
        engine::Image& image = AddImage(parent, position, {200, 200}, std::move(name));
        Button* button = image.gameObject().AddComponent<Button>();
        // The handler keeps a reference to the caller's counter, so the counter must live for as
        // long as clicks can arrive.
        button->onClick.Subscribe([&clicks] { ++clicks; });
        return *button;
    }

    engine::GameObject* TopmostAt(glm::vec2 canvasPoint) {
        // Brings the layout up to date first, so that objects added or reordered just before are
        // found where they now are. This updates the fixture's canvas; a second canvas needs its
        // own ForceUpdate.
        canvas->ForceUpdate();
        const auto hits = world.GetService<engine::UiService>().RaycastAll(Screen(canvasPoint));
        return hits.empty() ? nullptr : hits.front().gameObject;
    }
};

TEST_F(EventSystemTest, LaterSiblingIsHitBeforeEarlierOne) {
    int below = 0;
    int above = 0;
    // Below covers x -100 to 100 and Above 0 to 200, so 50 lies in the overlap and -50 on Below
    // alone.
    Button& first = AddButton(root(), {0, 0}, below, "Below");
    Button& second = AddButton(root(), {100, 0}, above, "Above");
    EXPECT_EQ(TopmostAt({50, 0}), &second.gameObject());
    EXPECT_EQ(TopmostAt({-50, 0}), &first.gameObject());
    Tap({50, 0});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // Moves Above behind its sibling without changing its position, so the same tap now reaches
    // Below.
    second.transform().SetAsFirstSibling();
    Tap({50, 0});
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);
}

TEST_F(EventSystemTest, ChildDrawsOverParentAndHigherCanvasOverLower) {
    int parentClicks = 0;
    int childClicks = 0;
    int overlayClicks = 0;
    Button& parent = AddButton(root(), {0, 0}, parentClicks, "Parent");
    // Same centre and size as the parent, so paint order alone decides the hit.
    Button& child = AddButton(parent.transform(), {0, 0}, childClicks, "Child");
    EXPECT_EQ(TopmostAt({0, 0}), &child.gameObject());
    engine::Canvas& overlay = engine::CreateCanvas(world, "Overlay", 5);
    Button& cover = AddButton(overlay.transform(), {0, 0}, overlayClicks, "Cover");
    // TopmostAt does not update this canvas, so its layout is brought up to date here.
    overlay.ForceUpdate();
    EXPECT_EQ(TopmostAt({0, 0}), &cover.gameObject());
    Tap({0, 0});
    EXPECT_EQ(overlayClicks, 1);
    // The covered buttons get nothing: a tap is not passed on to what lies underneath.
    EXPECT_EQ(childClicks + parentClicks, 0);
}

TEST_F(EventSystemTest, GroupThatDoesNotBlockLetsThePointerThrough) {
    int backClicks = 0;
    int frontClicks = 0;
    AddButton(root(), {0, 0}, backClicks, "Back");
    engine::RectTransform& popup = AddRect(root(), {0, 0}, {600, 600}, "Popup");
    auto* group = popup.gameObject().AddComponent<CanvasGroup>();
    AddButton(popup.transform(), {0, 0}, frontClicks, "Front");

    // The flag on the popup also takes the button inside it out of the hit test, so the tap lands
    // on Back.
    group->blocksRaycasts = false;
    Tap({0, 0});
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 0);

    group->blocksRaycasts = true;
    Tap({0, 0});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);

    // Not interactable: the popup still catches the press, and nothing clicks.
    group->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(EventSystemTest, GroupIgnoringParentsBlocksInsideANonBlockingGroup) {
    int clicks = 0;
    engine::RectTransform& outer = AddRect(root(), {0, 0}, {800, 800}, "Outer");
    outer.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Button& button = AddButton(outer.transform(), {0, 0}, clicks, "Button");
    auto* own = button.gameObject().AddComponent<CanvasGroup>();
    // The button's own group has not opted out yet, so the outer group's setting still applies to
    // it.
    EXPECT_EQ(TopmostAt({0, 0}), nullptr);
    // Cuts the button off from the outer group; its own group, which still blocks, now decides
    // alone.
    own->ignoreParentGroups = true;
    EXPECT_EQ(TopmostAt({0, 0}), &button.gameObject());
}

TEST_F(EventSystemTest, GraphicThatIsNoRaycastTargetIsSkipped) {
    int clicks = 0;
    AddButton(root(), {0, 0}, clicks, "Button");
    // Added later and larger than the button, so it would catch the tap if it were a raycast
    // target.
    engine::Image& label = AddImage(root(), {0, 0}, {300, 300}, "Decoration");
    label.raycastTarget = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ReportsWhetherThePressIsOnTheInterface) {
    int clicks = 0;
    AddButton(root(), {0, 0}, clicks, "Button");
    engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    // (50, 50) is within the button's 100 units either side of the centre; (400, 900) further down
    // is on nothing.
    Press({50, 50});
    EXPECT_TRUE(events->IsPointerOverGameObject());
    Release();
    Press({400, 900});
    EXPECT_FALSE(events->IsPointerOverGameObject());
    Release();
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    int leftClicks = 0;
    int rightClicks = 0;
    AddButton(root(), {-200, 0}, leftClicks, "Left");
    AddButton(root(), {200, 0}, rightClicks, "Right");
    Press({-200, 0});
    MoveTo({200, 0});
    Release();
    EXPECT_EQ(leftClicks + rightClicks, 0);
    Press({200, 0});
    // Moving 10 units stays on the same button, so this gesture still counts as a click, unlike
    // the one that crossed from left to right.
    MoveTo({210, 10});
    Release();
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(EventSystemTest, InactiveOrDisabledButtonDoesNotClick) {
    int clicks = 0;
    Button& button = AddButton(root(), {0, 0}, clicks, "Button");
    button.interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    // Restored before the object is deactivated, so that each of the two zero counts has a single
    // cause.
    button.interactable = true;
    button.gameObject().SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    button.gameObject().SetActive(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonTintsItsGraphicWhilePressed) {
    int clicks = 0;
    Button& button = AddButton(root(), {0, 0}, clicks, "Button");
    // Without a fade the tint jumps straight to its target, which lets the colours be compared
    // exactly.
    button.colors.fadeDuration = 0.0f;
    world.StepFixed();
    engine::Graphic* graphic = button.GetComponent<engine::Graphic>();
    EXPECT_EQ(graphic->tint(), button.colors.normal);
    Press({0, 0});
    EXPECT_EQ(graphic->tint(), button.colors.pressed);
    Release();
    button.interactable = false;
    // The flag is a plain field, so the disabled tint is looked for after a step has run.
    world.StepFixed();
    EXPECT_EQ(graphic->tint(), button.colors.disabled);
}

TEST_F(EventSystemTest, WithoutEventSystemThereIsNoCurrent) {
    world.Destroy(&engine::EventSystem::current()->gameObject());
    // Destruction is checked after a step; nothing is asserted about the state in between.
    world.StepFixed();
    EXPECT_EQ(engine::EventSystem::current(), nullptr);
}

} // namespace

namespace {

// A click handler with a fault disables its own button only; the pointer still works elsewhere.
TEST_F(EventSystemTest, AThrowingClickHandlerDisablesItsButtonOnly) {
    int brokenClicks = 0;
    int otherClicks = 0;
    Button& broken = AddButton(root(), {-200, 0}, brokenClicks, "Broken");
    // Subscribed after the counting handler, which therefore still counts the first tap before
    // this one throws. The third tap finds the button disabled, so the count stays at 1.
    broken.onClick.Subscribe([] { throw std::runtime_error("shop item missing"); });
    Button& other = AddButton(root(), {200, 0}, otherClicks, "Other");

    Tap({-200, 0});
    Tap({200, 0});
    Tap({-200, 0});

    EXPECT_FALSE(broken.enabled());
    EXPECT_EQ(brokenClicks, 1);
    EXPECT_TRUE(other.enabled());
    EXPECT_EQ(otherClicks, 1);
    // The exception must not disable the event system either, or the tap on Other would have been
    // lost.
    EXPECT_NE(engine::EventSystem::current(), nullptr);
    EXPECT_TRUE(engine::EventSystem::current()->enabled());
}

} // namespace
