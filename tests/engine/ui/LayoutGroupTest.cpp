/*
 * Checks where layout groups put their children, in numbers worked out by hand. A test adds a
 * group to a 1000 × 400 panel, fills it with equal children, forces a canvas update and compares
 * each child's place and size. The children start on top of one another at the panel's centre, so
 * their final places come from the group. Placed converts world corners back into panel units
 * measured from the top-left, which keeps the expected values readable.
 */
#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

namespace {

using engine::RectTransform;
using uitest::UiTest;

class LayoutGroupTest : public UiTest {
protected:
    // A 1000 × 400 panel centred on the canvas.
    RectTransform& Panel() { return AddRect(root(), {0, 0}, {1000, 400}, "Panel"); }

    std::vector<RectTransform*> Children(RectTransform& parent, int count, glm::vec2 size) {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i) {
            children.push_back(&AddRect(parent.transform(), {0, 0}, size, "Child"));
        }
        return children;
    }

    // The child's lower-left corner and size in the panel's units, from the panel's
    // top-left corner.
    static glm::vec4 Placed(RectTransform& child) {
        // Corner 0 is the lower left and 2 the upper right. The panel's top-left corner is at
        // (-500, 200), and a screen pixel is two canvas units, hence the factor. Screen y grows
        // upwards, so `-high.y` is how far the child's top edge lies below the panel's: 80 pixels
        // down gives 160.
        const auto corners = child.GetWorldCorners();
        const glm::vec2 low = (glm::vec2(corners[0]) - Screen({-500, 200})) * 2.0f;
        const glm::vec2 high = (glm::vec2(corners[2]) - Screen({-500, 200})) * 2.0f;
        return {low.x, -high.y, high.x - low.x, high.y - low.y};
    }
};

void ExpectPlaced(glm::vec4 actual, glm::vec4 expected) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "component " << i;
    }
}

TEST_F(LayoutGroupTest, HorizontalKeepsOwnSizesWithPaddingSpacingAndAlignment) {
    RectTransform& panel = Panel();
    auto* row = panel.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // Ten units above and below leave 380 of the height, so a child of 80 starts at 10 + (380 -
    // 80) / 2 = 160.
    row->padding = {20, 20, 10, 10};
    row->spacing = 30;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    const auto children = Children(panel, 3, {100, 80});
    canvas->ForceUpdate();
    // 3 × 100 + 2 × 30 = 360 wide, centred in the 960 inside the padding.
    ExpectPlaced(Placed(*children[0]), {320, 160, 100, 80});
    ExpectPlaced(Placed(*children[1]), {450, 160, 100, 80});
    ExpectPlaced(Placed(*children[2]), {580, 160, 100, 80});
}

TEST_F(LayoutGroupTest, ControlledChildrenShareSpareSpaceByFlexibility) {
    RectTransform& panel = Panel();
    auto* row = panel.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 20;
    // With both sizes controlled, the children's own 10 × 10 no longer matters.
    row->childControlWidth = true;
    row->childControlHeight = true;
    row->childForceExpandHeight = true;
    const auto children = Children(panel, 2, {10, 10});
    auto* fixed = children[0]->gameObject().AddComponent<engine::LayoutElement>();
    fixed->preferredWidth = 200;
    auto* stretchy = children[1]->gameObject().AddComponent<engine::LayoutElement>();
    stretchy->preferredWidth = 100;
    // 1000 - 20 spacing - 300 preferred leaves 680, and the only flexible child takes it all: 100
    // + 680 = 780, starting at 200 + 20 = 220.
    stretchy->flexibleWidth = 1;
    canvas->ForceUpdate();
    ExpectPlaced(Placed(*children[0]), {0, 0, 200, 400});
    ExpectPlaced(Placed(*children[1]), {220, 0, 780, 400});
}

TEST_F(LayoutGroupTest, ControlledChildrenShrinkTowardsTheirMinimumWhenShort) {
    RectTransform& panel = Panel();
    auto* column = panel.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->childControlHeight = true;
    const auto children = Children(panel, 2, {50, 50});
    for (RectTransform* child : children) {
        auto* element = child->gameObject().AddComponent<engine::LayoutElement>();
        // The minimums add up to 200 and the preferred heights to 600. The panel's 400 is half way
        // between, so each child gets 100 + 0.5 × 200 = 200. Width is not controlled and stays 50.
        element->minHeight = 100;
        element->preferredHeight = 300;
    }
    canvas->ForceUpdate();
    // 400 of 600 preferred: half way from the minimum.
    ExpectPlaced(Placed(*children[0]), {0, 0, 50, 200});
    ExpectPlaced(Placed(*children[1]), {0, 200, 50, 200});
}

TEST_F(LayoutGroupTest, IgnoredAndInactiveChildrenAreLeftAlone) {
    RectTransform& panel = Panel();
    panel.gameObject().AddComponent<engine::VerticalLayoutGroup>()->spacing = 10;
    const auto children = Children(panel, 3, {100, 100});
    children[0]->gameObject().AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    children[1]->gameObject().SetActive(false);
    canvas->ForceUpdate();
    // Neither of the other two takes up room or spacing; counting the inactive one would push this
    // child down to 110.
    ExpectPlaced(Placed(*children[2]), {0, 0, 100, 100});
    // Still where it was created, centred: (1000 - 100) / 2 = 450 and (400 - 100) / 2 = 150.
    ExpectPlaced(Placed(*children[0]), {450, 150, 100, 100});
}

TEST_F(LayoutGroupTest, GridFillsRowsOfFixedColumnCount) {
    RectTransform& panel = Panel();
    auto* grid = panel.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {150, 100};
    grid->spacing = {10, 20};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    // The cell size replaces the children's own 1 × 1. Five children in three columns make two
    // rows.
    const auto children = Children(panel, 5, {1, 1});
    canvas->ForceUpdate();
    // Three columns: 3 × 150 + 2 × 10 = 470 wide, centred in 1000.
    ExpectPlaced(Placed(*children[0]), {265, 0, 150, 100});
    ExpectPlaced(Placed(*children[2]), {585, 0, 150, 100});
    // The short second row starts at the same left edge as the first instead of being centred by
    // itself; its top is 100 + 20 = 120.
    ExpectPlaced(Placed(*children[3]), {265, 120, 150, 100});
    ExpectPlaced(Placed(*children[4]), {425, 120, 150, 100});
    // Axis 1 is vertical: two rows of 100 and one gap of 20.
    EXPECT_FLOAT_EQ(grid->PreferredSize(panel, 1), 220.0f);
}

TEST_F(LayoutGroupTest, NestedGroupReportsItsPreferredSize) {
    RectTransform& panel = Panel();
    auto* outer = panel.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    outer->childControlHeight = true;
    RectTransform& inner = AddRect(panel.transform(), {0, 0}, {300, 10}, "Inner");
    auto* row = inner.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row->padding = {5, 5, 15, 15};
    Children(inner, 2, {100, 70});
    canvas->ForceUpdate();
    // The outer group controls height, so the inner row gives up its own 10 for what it asks for:
    // 15 + 70 + 15 = 100.
    EXPECT_FLOAT_EQ(inner.rect().height, 100.0f);
    // Axis 0 is horizontal: 5 + 2 × 100 + 5 = 210, whatever the row's actual width of 300.
    EXPECT_FLOAT_EQ(row->PreferredSize(inner, 0), 210.0f);
}

} // namespace
