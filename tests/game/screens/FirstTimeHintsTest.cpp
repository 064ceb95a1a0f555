#include "LiveLevel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GamePhase.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/economy/IncrementalConfig.h"
#include "game/economy/IncrementalManager.h"

#include <algorithm>

namespace screens_test {
namespace {

constexpr const char* POWER_CARD = "Menu/UpgradePOWER";
constexpr const char* CARD_BLOCKER = "Menu/UpgradeBlocker";
constexpr int HALF_SECOND = 30;
constexpr int TWO_SECONDS = 120;

int PowerLevel() {
    return game::IncrementalManager::Instance()
        ->Configs.at(game::IncrementalManager::POWER_CONFIG_INDEX)
        ->CurrentLevel();
}

class CardBlocker : public LiveLevel {
protected:
    void OpenMenuWithCoins(const bool incremental) {
        engine::PlayerPrefs::SetInt("coin", 500);
        game::RemoteConfigsLoader::ABTestRemoteConfig.Incremental = incremental;
        LoadMainScene(4);
    }

    void TapPowerCard() { Tap(CentreOf(Find(POWER_CARD))); }
};

// The press that brought the menu up must not buy an upgrade; a player's next deliberate tap
// a moment later must.
TEST_F(CardBlocker, SwallowsATapOnACardRightAfterTheMenuShowsAndLetsTheNextThrough) {
    OpenMenuWithCoins(true);
    ASSERT_TRUE(Find(CARD_BLOCKER).activeInHierarchy()) << "armed when the menu shows";
    TapPowerCard();
    EXPECT_EQ(PowerLevel(), 0) << "the tap went through the blocker";
    EXPECT_EQ(game::GCM::Instance->coinBalance(), 500);
    EXPECT_TRUE(game::GamePhase::Menu()) << "a tap on the blocker does not start the run";

    world.StepFixed(HALF_SECOND);
    EXPECT_FALSE(Find(CARD_BLOCKER).activeSelf()) << "a player would feel the wait";
    TapPowerCard();
    EXPECT_EQ(PowerLevel(), 1);
}

TEST_F(CardBlocker, IsArmedAgainEachTimeTheMenuShows) {
    OpenMenuWithCoins(true);
    world.StepFixed(HALF_SECOND);
    game::GamePhase::ChangePhase(game::GameAction::InGame);
    world.StepFixed();
    game::GamePhase::ChangePhase(game::GameAction::Menu);
    EXPECT_TRUE(Find(CARD_BLOCKER).activeInHierarchy());
    TapPowerCard();
    EXPECT_EQ(PowerLevel(), 0);
}

// Without the upgrades there is nothing to shield, and the cover must not linger over the menu.
TEST_F(CardBlocker, IsOffAtOnceWithoutTheUpgrades) {
    OpenMenuWithCoins(false);
    EXPECT_FALSE(Find(CARD_BLOCKER).activeSelf());
}

float LowestAndHighest(engine::World& world, const engine::Text& text, float& highest) {
    float lowest = 1.0f;
    highest = 0.0f;
    for (int frame = 0; frame < TWO_SECONDS; ++frame) {
        world.StepFixed();
        lowest = std::min(lowest, text.color.w);
        highest = std::max(highest, text.color.w);
    }
    return lowest;
}

struct ReminderCase {
    const char* path;
    bool showScreen;
};

// The texts that ask for a tap fade in and out to draw the eye; their colour is kept.
TEST_F(LiveLevel, TapRemindersPulseInTheirOwnColour) {
    LoadMainScene(4);
    for (const ReminderCase row : {ReminderCase{"Menu/TapHint/Label", false},
                                   ReminderCase{"FreezeOffer/FreezeScreen/Hint", true}}) {
        SCOPED_TRACE(row.path);
        engine::GameObject& label = Find(row.path);
        if (row.showScreen) {
            label.transform().parent()->gameObject().SetActive(true);
        }
        const auto& text = *label.GetComponent<engine::Text>();
        float highest = 0.0f;
        const float lowest = LowestAndHighest(world, text, highest);
        EXPECT_LT(lowest, 0.1f);
        EXPECT_GT(highest, 0.9f);
        EXPECT_EQ(glm::vec3(text.color), glm::vec3(1.0f)) << "white labels stay white";
    }
}

struct SteerHintCase {
    int level;
    bool shown;
};

// A new player is shown, as the run starts, that the runner is steered by dragging; the hint
// goes by itself so it never hides the street for long, and later levels go without it.
TEST_F(LiveLevel, TheFirstRunsShowAFingerTracingTheDragThatSteers) {
    for (const SteerHintCase row :
         {SteerHintCase{0, true}, SteerHintCase{1, true}, SteerHintCase{2, false}}) {
        SCOPED_TRACE(row.level);
        LoadMainScene(row.level);
        EXPECT_FALSE(Find("InGame/SteerHint").activeInHierarchy()) << "not over the menu";
        StartRun();
        engine::GameObject& hint = Find("InGame/SteerHint");
        EXPECT_EQ(hint.activeInHierarchy(), row.shown);
        if (!row.shown) {
            continue;
        }
        auto& finger = *Find("InGame/SteerHint/Finger").GetComponent<engine::RectTransform>();
        glm::vec2 lowest = finger.anchoredPosition();
        glm::vec2 highest = lowest;
        for (int frame = 0; frame < 2 * FRAMES_PER_SECOND; ++frame) {
            world.StepFixed();
            lowest = glm::min(lowest, finger.anchoredPosition());
            highest = glm::max(highest, finger.anchoredPosition());
        }
        const glm::vec2 span = highest - lowest;
        EXPECT_GT(span.x, 150.0f) << "it swings across";
        EXPECT_GT(span.y, 60.0f) << "and loops up and down";
        world.StepFixed(4 * FRAMES_PER_SECOND);
        EXPECT_FALSE(hint.activeSelf()) << "still over the street";
    }
}

} // namespace
} // namespace screens_test
