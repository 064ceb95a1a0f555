/*
 * Plays a won level through to the leaderboard and checks what the board shows, what it stores in
 * the preferences and what it logs, up to the moment it closes. Most tests go through Win, which
 * loads the level, swaps in a small rank curve, slaps, and completes the level. Preferences that a
 * test wants in place beforehand must therefore be written before Win is called. The static
 * helpers read the live board through its singleton, so they work only once the main scene is
 * loaded.
 */
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/meta/LeaderboardData.h"
#include "game/meta/LeaderboardLayoutView.h"
#include "game/meta/LeaderboardParent.h"
#include "game/meta/LeaderboardPlayerSlot.h"
#include "game/player/PlayerScript.h"
#include "support/LogCapture.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace screens_test {
namespace {

using game::Palvex::Meta::LeaderboardLayoutView;
using game::Palvex::Meta::LeaderboardPlayerSlot;

// Preference keys for the rank reached and for the slap total, which carries over between wins:
// 100 stored and 40 slapped gives 140.
constexpr const char* RANK = "LeaderboardPlayerRank";
constexpr const char* TOTAL = "LeaderboardSlapPref";

// The real board after a real win, on the rank curve of a small example: a new player at
// rank 1000, the top at 1000 slaps, 1 to 50 places a level.
class Leaderboard : public ScreensTest {
protected:
    // Loads the scene itself, so references taken from an earlier board must not be used after it.
    // The assertion at its end leaves only this helper, not the calling test.
    void Win(const int slaps, const int level = 2) {
        game::CanvasScript& flow = LoadMainScene(level);
        // The curve is edited on a copy, so the data object the view came with keeps its own
        // values.
        auto data =
            std::make_shared<game::Palvex::Meta::LeaderboardData>(*View().m_LeaderboardData);
        data->LeaderboardRankData.playerStartRank = 1000;
        data->LeaderboardRankData.maxScore = 1000;
        data->LeaderboardRankData.minRankStep = 1;
        data->LeaderboardRankData.maxRankStep = 50;
        View().m_LeaderboardData = data;
        // Raises the slap event directly instead of staging hits, so the run counts exactly this
        // many slaps.
        for (int i = 0; i < slaps; ++i) {
            game::PlayerScript::actions.slapStarted();
        }
        // The level must be completed before its complete screen is reported done, which is what
        // brings the board up. The single step gives the board its first frame, where the old rank
        // and a score of 0 are still shown.
        flow.CompleteGame();
        flow.OnCompleteScreenDone(false);
        world.StepFixed();
        ASSERT_TRUE(LeaderboardShown());
    }

    static LeaderboardLayoutView& View() {
        return *game::Palvex::Meta::LeaderboardParent::Instance()->View;
    }
    static LeaderboardPlayerSlot& Player() { return *View().m_PlayerSlot; }
    static std::string RankShown(const LeaderboardPlayerSlot& slot) {
        return slot.m_RankTxt->text();
    }
    // The rival entries' ranks, top to bottom.
    static std::vector<int> RivalRanks() {
        // Returned by value, so a test can keep one snapshot and compare it with a later one while
        // the slots change.
        std::vector<int> ranks;
        for (const auto& slot : View().m_Slots) {
            ranks.push_back(slot->m_Rank);
        }
        return ranks;
    }
    static float PlayerScreenY() { return CentreOf(Player().gameObject()).y; }

    // Reads the log afresh on each call, one JSON object to a line. A missing file gives an empty
    // list, a record without a name does not match, and a malformed line makes parse throw, which
    // fails the test.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::ifstream in(folder.path() / "analytics.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            const nlohmann::json record = nlohmann::json::parse(line);
            if (record.value("name", "") == name) {
                found.push_back(record);
            }
        }
        return found;
    }
};

TEST_F(Leaderboard, AfterAWinThePlayerClimbsByItsSlapsAndTheRankIsStored) {
    Win(40);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TOTAL), 40);
    EXPECT_EQ(RankShown(Player()), "#1000");
    EXPECT_EQ(Player().m_Score->text(), "0");
    // Taken before any further step, because the rivals' ranks change as the board scrolls.
    const int topRankAtStart = RivalRanks().front();
    // Once it has grown to stand out.
    world.StepFixed(20);
    const float playerY = PlayerScreenY();
    world.StepFixed(70);
    EXPECT_LT(RivalRanks().front(), topRankAtStart) << "better ranks scroll in from the top";
    EXPECT_FLOAT_EQ(PlayerScreenY(), playerY) << "the player's entry stays put";
    const int midScore = std::stoi(Player().m_Score->text());
    EXPECT_GT(midScore, 0);
    EXPECT_LT(midScore, 40) << "the slap total counts up";
    world.StepFixed(6 * 60);
    EXPECT_EQ(RankShown(Player()), "#950");
    EXPECT_EQ(Player().m_Score->text(), "40");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RANK), 950);
    EXPECT_TRUE(Player().m_FXValidation.front()->activeSelf()) << "the new rank is celebrated";
    // The player takes 950 and the rivals go on from 951, so the list may neither repeat the
    // player's rank nor lose the one just below it.
    const std::vector<int> ranks = RivalRanks();
    EXPECT_EQ(std::count(ranks.begin(), ranks.end(), 950), 0) << "no rival shares the rank";
    EXPECT_NE(std::find(ranks.begin(), ranks.end(), 951), ranks.end()) << "the passed rival";
    EXPECT_TRUE(LeaderboardShown()) << "the board waits for the button";

    Tap(CentreOf(Find("Leaderboard/Continue")));
    EXPECT_FALSE(LeaderboardShown());
    world.StepFixed(2);
    EXPECT_TRUE(game::GamePhase::Menu());
    const auto shown = Events("show_leaderboard");
    const auto hidden = Events("hide_leaderboard");
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(hidden.size(), 1u);
    for (const nlohmann::json& event : {shown[0], hidden[0]}) {
        // JSON comparison respects types: the ranks must be logged as numbers, the level as the
        // string "2", which is Win's default level.
        const nlohmann::json& properties = event.at("properties");
        EXPECT_EQ(event.at("type"), "custom");
        EXPECT_EQ(properties.at("previous_rank"), 1000);
        EXPECT_EQ(properties.at("new_rank"), 950);
        EXPECT_EQ(properties.at("level_number"), "2");
        EXPECT_TRUE(properties.at("game_count").is_string());
    }
}

// The 100 slaps already stored change only the total, to 140; the 40 of this run still lead from
// rank 1000 to 950. The tap comes in mid-climb, so the final rank has to be stored without ever
// having been reached on screen.
TEST_F(Leaderboard, ATapSkipsTheClimbStoresTheRankAndCloses) {
    engine::PlayerPrefs::SetInt(TOTAL, 100);
    Win(40);
    world.StepFixed(70);
    ASSERT_NE(RankShown(Player()), "#950") << "the climb is still running";
    Tap(CentreOf(Find("Leaderboard/Continue")));
    EXPECT_FALSE(LeaderboardShown());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TOTAL), 140);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RANK), 950);
    world.StepFixed(2);
    EXPECT_TRUE(game::GamePhase::Menu());
}

TEST_F(Leaderboard, BackContinuesAsTheButtonDoes) {
    engine::PlayerPrefs::SetInt(TOTAL, 100);
    Win(40);
    world.StepFixed(70);
    PressBack();
    EXPECT_FALSE(LeaderboardShown());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RANK), 950);
    world.StepFixed(2);
    EXPECT_TRUE(game::GamePhase::Menu());
}

TEST_F(Leaderboard, AtRankOneTheBoardStandsStillThenWaitsForTheButton) {
    engine::PlayerPrefs::SetInt(RANK, 1);
    Win(40);
    EXPECT_EQ(RankShown(Player()), "#1");
    EXPECT_TRUE(Player().m_Medal->gameObject().activeSelf()) << "the gold medal";
    const std::vector<int> ranks = RivalRanks();
    const float playerY = PlayerScreenY();
    // About 1.67 s at 60 steps a second, just past the 1.5 s, so a board that closed by itself
    // would be caught here.
    world.StepFixed(100);
    EXPECT_EQ(RivalRanks(), ranks);
    EXPECT_FLOAT_EQ(PlayerScreenY(), playerY);
    EXPECT_TRUE(LeaderboardShown()) << "still up after its 1.5 s";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RANK), 1);
    Tap(CentreOf(Find("Leaderboard/Continue")));
    EXPECT_FALSE(LeaderboardShown()) << "the first tap closes a board with nothing to skip";
}

TEST_F(Leaderboard, ATapOnTheBoardAfterARevivedWinDoesNotStartTheRunAgain) {
    game::CanvasScript& flow = LoadMainScene(3);
    game::PlayerScript::Instance->revivedPlayer = true;
    flow.LateAppearance(true, 0.0f);
    world.StepFixed(2);
    flow.OnCompleteScreenDone(false);
    ASSERT_TRUE(LeaderboardShown());
    // The tap lands on the player's entry, not on the button, so it must neither close the board
    // nor reach the game behind it.
    Tap(CentreOf(Player().gameObject()));
    world.StepFixed(2);
    EXPECT_FALSE(game::GCM::Playing);
    EXPECT_FALSE(game::GamePhase::InGame());
    EXPECT_TRUE(LeaderboardShown());
}

TEST_F(Leaderboard, ThePlayersEntryShowsItsStoredNameAsPlainTextOfASensibleLength) {
    engine::PlayerPrefs::SetString("Save_PlayerName", "Captain\nSlapalot the Magnificent");
    // The capture must exist before Win, since the stored name is read and logged while the board
    // is being set up.
    const testing_support::LogCapture log;
    Win(5);
    EXPECT_TRUE(log.Contains("Save_PlayerName")) << "the odd stored name is logged";
    const engine::InputField& name = *Player().m_playerNameEdit;
    // Captain (7), the line break (1) and Slapalot (8) make sixteen code points; with the break
    // removed, fifteen characters remain.
    EXPECT_EQ(name.text(), "CaptainSlapalot") << "sixteen code points, the line break gone";
    EXPECT_FALSE(Player().m_PlayerName->gameObject().activeSelf()) << "the editable name instead";
    for (const auto& rival : View().m_Slots) {
        EXPECT_FALSE(rival->m_PlayerName->text().empty());
        EXPECT_FALSE(rival->m_playerDock->activeSelf());
    }
}

} // namespace
} // namespace screens_test
