/*
 * Checks that a toggle group keeps one toggle on, whether the change comes from a tap, from code
 * or from a toggle joining the group. The fixture logs every reported change as an index and
 * state, and OnIndices reads the actual states, so tests can compare the two. The group picks its
 * first toggle during the first frame, which is why the group tests step the world before acting.
 */
#include "engine/ui/ToggleGroup.h"

#include "UiFixture.h"
#include "engine/ui/Toggle.h"

#include <array>
#include <vector>

namespace {

using engine::Toggle;
using engine::ToggleGroup;
using uitest::UiTest;

// Three toggles side by side in one group, logging every change they report.
class ToggleGroupTest : public UiTest {
protected:
    ToggleGroupTest() {
        group =
            AddRect(root(), {0, 0}, {900, 300}, "Group").gameObject().AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            engine::Image& box =
                AddImage(group->transform(), {TOGGLE_X[i], 0}, {200, 200}, "Toggle");
            Toggle* toggle = box.gameObject().AddComponent<Toggle>();
            engine::Image& mark = AddImage(box.transform(), {0, 0}, {100, 100}, "Check");
            // The mark lies over the middle of the box, where the tests tap, so it is taken out of
            // pointer hits.
            mark.raycastTarget = false;
            toggle->graphic = &mark;
            // Subscribed before joining the group, so a change caused by joining would be logged
            // too.
            toggle->onValueChanged.Subscribe([this, i](bool on) { changes.push_back({i, on}); });
            toggle->SetGroup(group);
            toggles[static_cast<size_t>(i)] = toggle;
        }
    }

    std::vector<int> OnIndices() const {
        std::vector<int> on;
        for (int i = 0; i < 3; ++i) {
            if (toggles[static_cast<size_t>(i)]->isOn()) {
                on.push_back(i);
            }
        }
        return on;
    }

    // Boxes are 200 wide and 300 apart, so each tap can land on just one of them.
    static constexpr float TOGGLE_X[3] = {-300, 0, 300};
    ToggleGroup* group = nullptr;
    std::array<Toggle*, 3> toggles{};
    std::vector<std::pair<int, bool>> changes;
};

TEST_F(ToggleGroupTest, StartTurnsTheFirstOnWhenNoneIs) {
    world.StepFixed();
    EXPECT_EQ(OnIndices(), std::vector<int>{0});
    // The check mark's enabled state follows the toggle's.
    EXPECT_TRUE(toggles[0]->graphic->enabled());
    EXPECT_FALSE(toggles[1]->graphic->enabled());
}

TEST_F(ToggleGroupTest, ClickingAnotherTurnsThePreviousOff) {
    world.StepFixed();
    // Drops the change logged when the group turned toggle 0 on at the start.
    changes.clear();
    Tap({TOGGLE_X[2], 0});
    EXPECT_EQ(OnIndices(), std::vector<int>{2});
    // The order matters: the old toggle reports off before the new one reports on.
    const std::vector<std::pair<int, bool>> expected{{0, false}, {2, true}};
    EXPECT_EQ(changes, expected);
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    EXPECT_TRUE(toggles[2]->graphic->enabled());
}

TEST_F(ToggleGroupTest, ClickingTheOnlyOneOnKeepsItOnUnlessSwitchingOffIsAllowed) {
    world.StepFixed();
    Tap({TOGGLE_X[0], 0});
    // Tapping the active toggle would leave none on, so the group refuses it until allowSwitchOff
    // is set.
    EXPECT_EQ(OnIndices(), std::vector<int>{0});
    group->allowSwitchOff = true;
    Tap({TOGGLE_X[0], 0});
    EXPECT_TRUE(OnIndices().empty());
}

TEST_F(ToggleGroupTest, SettingOneOnFromCodeKeepsTheGroupExclusive) {
    world.StepFixed();
    toggles[1]->SetIsOn(true);
    // Leaving out the notification must not leave out the group's rule: toggle 1 still has to go
    // off.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(OnIndices(), std::vector<int>{2});
    // Clears the whole group although allowSwitchOff was not set; that flag holds back taps, not
    // this call.
    group->SetAllTogglesOff(false);
    EXPECT_TRUE(OnIndices().empty());
}

TEST_F(ToggleGroupTest, JoiningWhileOnTurnsTheOthersOff) {
    world.StepFixed();
    engine::Image& extra = AddImage(root(), {0, 600}, {200, 200}, "Extra");
    Toggle* late = extra.gameObject().AddComponent<Toggle>();
    // Turned on while still outside the group, so two toggles are on when it joins. The newcomer
    // wins.
    late->SetIsOn(true);
    late->SetGroup(group);
    // OnIndices covers just the fixture's three toggles, so the late one is checked separately.
    EXPECT_TRUE(OnIndices().empty());
    EXPECT_TRUE(late->isOn());
}

TEST_F(UiTest, ToggleWithoutGroupFlipsOnEachClick) {
    engine::Image& box = AddImage(root(), {0, 0}, {200, 200}, "Toggle");
    Toggle* toggle = box.gameObject().AddComponent<Toggle>();
    Tap({0, 0});
    EXPECT_TRUE(toggle->isOn());
    Tap({0, 0});
    EXPECT_FALSE(toggle->isOn());
}

} // namespace
