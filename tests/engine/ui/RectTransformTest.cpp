/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into corners
 * on the screen, and how it works the anchored position back out of a transform that was moved.
 * Expected places are written in canvas units from the canvas centre and passed through the
 * fixture's Screen(), because world positions here are screen pixels. The usual path is to set the
 * rectangle up, call ForceUpdate on the canvas, then read corners or positions. Later tests change
 * one input, such as the screen size, anchors or parent, and check which values stay and which
 * follow.
 */
#include "UiFixture.h"
#include "engine/tween/Tween.h"

#include <array>

namespace {

using engine::RectTransform;
using uitest::UiTest;

// Absolute tolerance, used for pixels and canvas units alike.
constexpr float TOLERANCE = 1e-3f;

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
}

// One layout and the corners it must give. In StretchedLowerHalf the anchors span 1080 by 1110
// units from (-540, -1110). The size delta (-60, -80) leaves 1020 by 1030, and the pivot at the
// lower left lands on (-540 + 30, -1110 + 40) = (-510, -1070), so the upper right is (510, -40).
struct AnchorCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    // Added to the span between the anchors: the size itself when both anchors are the same point,
    // and negative to shrink a stretched rectangle.
    glm::vec2 sizeDelta;
    // Lower-left and upper-right corners in canvas units from the canvas centre.
    glm::vec2 low;
    glm::vec2 high;
};

class AnchorLayout : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorLayout, PlacesCornersOnTheCanvas) {
    const AnchorCase& layout = GetParam();
    RectTransform& rect = engine::CreateUiObject("Rect", root());
    rect.SetAnchors(layout.anchorMin, layout.anchorMax);
    rect.SetPivot(layout.pivot);
    rect.SetSizeDelta(layout.sizeDelta);
    rect.SetAnchoredPosition(layout.anchoredPosition);
    // Comes after the last setter, so the corners are read from the finished layout.
    canvas->ForceUpdate();
    const auto corners = rect.GetWorldCorners();
    // Corners run from the lower left (0) through the upper right (2) to the lower right (3).
    // Casting to vec2 drops z.
    ExpectNear(glm::vec2(corners[0]), Screen(layout.low));
    ExpectNear(glm::vec2(corners[2]), Screen(layout.high));
    // Laying out must not alter the value that was set.
    ExpectNear(rect.anchoredPosition(), layout.anchoredPosition);
}

// The canvas spans -540..540 by -1110..1110.
INSTANTIATE_TEST_SUITE_P(Anchors, AnchorLayout,
                         ::testing::Values(AnchorCase{"CentredPoint",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {100, 50},
                                                      {200, 100},
                                                      {0, 0},
                                                      {200, 100}},
                                           AnchorCase{"TopLeftPointAndPivot",
                                                      {0, 1},
                                                      {0, 1},
                                                      {0, 1},
                                                      {20, -30},
                                                      {100, 50},
                                                      {-520, 1030},
                                                      {-420, 1080}},
                                           AnchorCase{"BottomRightPointCentredPivot",
                                                      {1, 0},
                                                      {1, 0},
                                                      {0.5f, 0.5f},
                                                      {-64, 245},
                                                      {128, 90},
                                                      {412, -910},
                                                      {540, -820}},
                                           AnchorCase{"StretchedBothWays",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {-10, -10},
                                                      {-40, -60},
                                                      {-530, -1090},
                                                      {510, 1070}},
                                           AnchorCase{"StretchedAcrossPinnedTop",
                                                      {0, 1},
                                                      {1, 1},
                                                      {0.5f, 1},
                                                      {0, -100},
                                                      {-80, 120},
                                                      {-500, 890},
                                                      {500, 1010}},
                                           AnchorCase{"StretchedLowerHalf",
                                                      {0, 0},
                                                      {1, 0.5f},
                                                      {0, 0},
                                                      {30, 40},
                                                      {-60, -80},
                                                      {-510, -1070},
                                                      {510, -40}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The scale is the screen width over 1080, here 540 / 1080 = 0.5, and the height follows as 1110 /
// 0.5 = 2220.
TEST_F(UiTest, CanvasIsTenEightyUnitsWideWithHeightFromTheAspect) {
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    ExpectNear(canvas->size(), {1080.0f, 2220.0f});
    ExpectNear(canvas->ScreenToCanvas({0.0f, 0.0f}), {-540.0f, -1110.0f});
    // Each axis is halved and moved by the screen's middle: 270 + 270 * 0.5 = 405 and 555 - 545 *
    // 0.5 = 282.5.
    ExpectNear(canvas->CanvasToScreen({270.0f, -545.0f}), {405.0f, 282.5f});
    engine::Screen::SetSize(1080, 1920);
    // At 1080 pixels wide the scale is 1. The size is read with no ForceUpdate in between, so it
    // must follow the screen by itself.
    ExpectNear(canvas->size(), {1080.0f, 1920.0f});
}

TEST_F(UiTest, ChildOfStretchedParentFollowsParentRectangle) {
    RectTransform& panel = engine::CreateUiObject("Panel", root());
    // The two arguments are the offsets of the lower-left and upper-right corners from the
    // parent's, so the panel spans -440..440 by -910..910.
    panel.Stretch({100.0f, 200.0f}, {-100.0f, -200.0f});
    RectTransform& corner = engine::CreateUiObject("Corner", panel.transform());
    // Anchor and pivot are both the lower-right corner, which puts the child's own lower-right
    // corner at (440 - 10, -910 + 20) = (430, -890).
    corner.SetAnchors({1, 0}, {1, 0});
    corner.SetPivot({1, 0});
    corner.SetSizeDelta({50, 60});
    corner.SetAnchoredPosition({-10, 20});
    canvas->ForceUpdate();
    const auto corners = corner.GetWorldCorners();
    ExpectNear(glm::vec2(corners[2]), Screen({540 - 100 - 10, -1110 + 200 + 20 + 60}));
    ExpectNear(glm::vec2(corners[0]), Screen({540 - 100 - 10 - 50, -1110 + 200 + 20}));
}

TEST_F(UiTest, ScaleAndRotationTurnAboutThePivot) {
    RectTransform& rect = AddRect(root(), {0, 0}, {200, 100});
    rect.SetPivot({0, 0});
    // Set after the pivot, so that the lower-left corner rests on the canvas centre and the
    // expected corners are plain multiples of the size.
    rect.SetAnchoredPosition({0, 0});
    rect.transform().SetLocalScale({2, 2, 1});
    canvas->ForceUpdate();
    ExpectNear(glm::vec2(rect.GetWorldCorners()[2]), Screen({400, 200}));
    rect.transform().SetLocalScale({1, 1, 1});
    rect.transform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn counter-clockwise takes the +x edge to +y.
    ExpectNear(glm::vec2(rect.GetWorldCorners()[3]), Screen({0, 200}));
    // This corner is the pivot itself, so turning must leave it in place.
    ExpectNear(glm::vec2(rect.GetWorldCorners()[0]), Screen({0, 0}));
}

TEST_F(UiTest, AnchoredPositionHoldsWhenTheScreenChanges) {
    RectTransform& badge = engine::CreateUiObject("Badge", root());
    // Pinned to the top-right corner, which sits at (540, 1110) units now and at (540, 960) after
    // the resize.
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetSizeDelta({100, 100});
    badge.SetAnchoredPosition({-60, -60});
    canvas->ForceUpdate();
    engine::Screen::SetSize(540, 960);
    canvas->ForceUpdate();
    // 1080×1920 canvas at half scale: the top-right corner is at (540, 960) units.
    EXPECT_NEAR(badge.transform().position().x, 270.0f + (540.0f - 60.0f) * 0.5f, TOLERANCE);
    EXPECT_NEAR(badge.transform().position().y, 480.0f + (960.0f - 60.0f) * 0.5f, TOLERANCE);
    ExpectNear(badge.anchoredPosition(), {-60, -60});
}

// The anchored position is the value that is kept, so the rectangle itself moves: with the anchor
// going from the centre to the lower left, local x goes from 30 to -510.
TEST_F(UiTest, ChangingAnchorsKeepsAnchoredPosition) {
    RectTransform& rect = AddRect(root(), {30, 40}, {100, 100});
    rect.SetAnchors({0, 0}, {0, 0});
    ExpectNear(rect.anchoredPosition(), {30, 40});
    EXPECT_NEAR(rect.transform().localPosition().x, -540.0f + 30.0f, TOLERANCE);
}

TEST_F(UiTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& rect = AddRect(root(), {0, 0}, {100, 100});
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetAnchoredPosition({100, -100});
    // Writing the local position directly must feed back into the anchored position, here (100 +
    // 5, -100 + 7).
    rect.transform().SetLocalPosition(rect.transform().localPosition() + glm::vec3(5, 7, 0));
    ExpectNear(rect.anchoredPosition(), {105, -93});
    // This world point is the canvas centre. Measured from the top-left anchor at (-540, 1110), it
    // is (540, -1110).
    rect.transform().SetPosition({270.0f, 555.0f, 0.0f});
    ExpectNear(rect.anchoredPosition(), {540, -1110});
}

TEST_F(UiTest, ScreenPointMapsIntoTheRectangle) {
    // Covers 0..200 by -50..50 in canvas units, with its middle at (100, 0).
    RectTransform& rect = AddRect(root(), {100, 0}, {200, 100});
    canvas->ForceUpdate();
    const auto local = rect.WorldToLocal(glm::vec3(Screen({150, 25}), 0.0f));
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(local.has_value());
    // Local points are measured from the rectangle's middle, so (150, 25) becomes (50, 25),
    // already free of the canvas scale.
    ExpectNear(*local, {50, 25});
    // One unit inside the top-right corner, then one unit past the right edge.
    EXPECT_TRUE(rect.ContainsWorldPoint(glm::vec3(Screen({199, 49}), 0.0f)));
    EXPECT_FALSE(rect.ContainsWorldPoint(glm::vec3(Screen({201, 0}), 0.0f)));
}

TEST_F(UiTest, ReparentingKeepsTheLocalPosition) {
    RectTransform& first = AddRect(root(), {-300, 0}, {400, 400}, "First");
    RectTransform& second = AddRect(root(), {300, 0}, {600, 200}, "Second");
    RectTransform& child = AddRect(first.transform(), {10, 20}, {50, 50}, "Child");
    // The child's anchor becomes the first parent's lower-left corner, (-200, -200) from its
    // middle, so its local position is (-190, -180).
    child.SetAnchors({0, 0}, {0, 0});
    canvas->ForceUpdate();
    const glm::vec3 local = child.transform().localPosition();
    // With false the local position is kept and the child moves on screen with its new parent.
    child.transform().SetParent(&second.transform(), false);
    canvas->ForceUpdate();
    EXPECT_EQ(child.transform().localPosition(), local);
    // Measured from the new parent's lower-left corner now.
    ExpectNear(child.anchoredPosition(), glm::vec2(local) - glm::vec2(-300, -100));
}

} // namespace
