#include "ScreensFixture.h"
#include "engine/core/GameObject.h"

namespace screens_test {
namespace {

using game::GamePhase;

TEST_F(ScreensTest, AfterTheCompleteScreenTheMetaScreensFollowInOrderThenTheLevelReloads) {
    std::vector<std::string> order;
    game::ScreenFlowHooks& hooks = game::CanvasScript::hooks;
    hooks.showLeaderboard = [&order] {
        order.push_back("leaderboard");
        game::CanvasScript::Instance->OpenProgressReward();
    };
    hooks.openProgressReward = [&order](float fade, std::function<void()> onContinue) {
        // Four characters are enough to tell the fade: 0.25 prints as "0.250000" and is cut to
        // "0.25".
        order.push_back("progress " + std::to_string(fade).substr(0, 4));
        // Continuing at once, rather than on a later frame, keeps the chain inside the
        // OnCompleteScreenDone call, so the order can be compared without stepping the world.
        onContinue();
        return true;
    };
    hooks.hideProgressReward = [&order](float duration, std::function<void()> onHidden) {
        order.push_back("hide progress " + std::to_string(static_cast<int>(duration)));
        onHidden();
    };
    hooks.hideLeaderboardChrome = [&order] { order.push_back("hide leaderboard chrome"); };
    std::function<void()> closeChestRoom;
    hooks.tryOpenChestRoom = [&order, &closeChestRoom](std::function<void()> onClose) {
        order.push_back("chest room");
        // The close callback is kept instead of called, which parks the flow in the chest room
        // until the test has looked at the phase.
        closeChestRoom = std::move(onClose);
    };
    game::CanvasScript& flow = LoadMainScene(2);
    flow.CompleteGame();
    flow.OnCompleteScreenDone(false);
    const std::vector<std::string> expected{"leaderboard", "progress 0.25", "hide progress -1",
                                            "hide leaderboard chrome", "chest room"};
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(GamePhase::Complete()) << "the complete panel leaves for the chest room";
    ASSERT_TRUE(closeChestRoom);
    closeChestRoom();
    world.StepFixed(2);
    EXPECT_TRUE(GamePhase::Menu()) << "the next attempt is on";
    // Completing level 2 moves the stored level on by one, and the reload keeps it.
    EXPECT_EQ(game::GCM::cl(), 3);
}

TEST_F(ScreensTest, LeavingTheCompleteScreenPassesTheLeaderboardThenReloads) {
    game::CanvasScript& flow = LoadMainScene(2);
    flow.CompleteGame();
    // The take-the-earnings button grows in after the multiplier's.
    world.StepFixed(130);
    Tap(CentreOf(Find("Complete/MultiplierEnding/Skip")));
    world.StepFixed(60);
    EXPECT_FALSE(GamePhase::Complete());
    PassTheLeaderboard();
    world.StepFixed(2);
    EXPECT_TRUE(GamePhase::Menu()) << "without the skin track and keys the next attempt follows";
    EXPECT_EQ(game::GCM::cl(), 3);
}

// The phase and the Playing flag are separate states: here the phase is already InGame and
// performance is being measured, yet nobody runs.
TEST_F(ScreensTest, HideMenuWaitsForATap) {
    game::CanvasScript& flow = LoadMainScene(0);
    flow.HideMenu();
    EXPECT_TRUE(GamePhase::InGame());
    EXPECT_FALSE(GamePhase::Menu());
    EXPECT_FALSE(game::GCM::Playing);
    EXPECT_TRUE(game::PerformanceManager::Instance->RecordPerformances);
}

struct LevelSkipCase {
    const char* name;
    int from;
    bool forward;
    int to;
};

// GoogleTest finds this overload through the namespace of the row's type and prints the name in
// place of raw bytes.
void PrintTo(const LevelSkipCase& row, std::ostream* out) {
    *out << row.name;
}

class DeveloperLevelSkip : public ScreensTest,
                           public ::testing::WithParamInterface<LevelSkipCase> {};

TEST_P(DeveloperLevelSkip, MovesTheLevelAndReloads) {
    const LevelSkipCase& row = GetParam();
    game::CanvasScript& flow = LoadMainScene(row.from);
    // Starting from a streak of zero makes the later check exact: a skip forward has to leave 1, a
    // step back 0.
    game::GCM::SetCurrentWinStreak(0);
    if (row.forward) {
        flow.Next();
    } else {
        flow.Prev();
    }
    world.StepFixed(2);
    EXPECT_EQ(game::GCM::cl(), row.to);
    EXPECT_EQ(game::GCM::currentWinStreak(), row.forward ? 1 : 0);
    EXPECT_TRUE(GamePhase::Menu());
}

// The last row pins the lower bound: Prev on level 0 stays at 0 instead of going to -1. The row
// names become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DeveloperLevelSkip,
                         ::testing::Values(LevelSkipCase{"NextCountsAsAWin", 4, true, 5},
                                           LevelSkipCase{"PrevGoesBack", 4, false, 3},
                                           LevelSkipCase{"PrevStopsAtTheFirstLevel", 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace screens_test
