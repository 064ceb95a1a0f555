/*
 * Checks how a lifetime slap total becomes leaderboard places, how a rank picks its medal and
 * colours, and how a kept rank is read back. The curve tests start from one shared set of numbers
 * and change fields where a case needs others. The stored-rank tests go through PlayerPrefs, with
 * a PrefsFolder made first in the test body.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "game/meta/LeaderboardData.h"
#include "support/LogCapture.h"
#include "support/PrefsFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace meta_test {
namespace {

using game::Palvex::Meta::LeaderboardData;
using game::Palvex::Meta::LeaderboardRankData;

// The curve runs from rank 1000 at a total of 0 to rank 1 at 1000, and a climb is held between 1
// and 50 places. It is returned by value, so a test can alter its own copy.
LeaderboardRankData Curve() {
    LeaderboardRankData curve;
    curve.playerStartRank = 1000;
    curve.maxScore = 1000;
    curve.minRankStep = 1;
    curve.maxRankStep = 50;
    return curve;
}

struct Climb {
    const char* name;
    int rank;
    int lifetimeSlaps;
    int placesEarned;
};

void PrintTo(const Climb& row, std::ostream* out) {
    *out << row.name;
}

class RankCurve : public ::testing::TestWithParam<Climb> {};

// A total of 40 puts the curve at 937: rank 940 climbs 3, while rank 937 has distance 0 and is
// lifted to the smallest step, 1. A total of 1000 puts it at rank 1, where the smallest step gives
// way and 0 is earned.
TEST_P(RankCurve, GivesThePlacesClimbed) {
    const Climb& row = GetParam();
    EXPECT_EQ(Curve().RankEarned(row.rank, row.lifetimeSlaps), row.placesEarned);
}

// 40 slaps: the curve says lerp(1000, 1, sin(0.02 pi)) = 937.3, 63 places away; the climb is
// capped at 50, to rank 950.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankCurve,
    ::testing::Values(Climb{"FirstLevelIsCappedAtTheLargestStep", 1000, 40, 50},
                      Climb{"CloseToTheCurveClimbsTheDistance", 940, 40, 3},
                      Climb{"OnTheCurveStillClimbsTheSmallestStep", 937, 40, 1},
                      Climb{"TheWholeTotalReachesTheTop", 30, 1000, 29},
                      Climb{"NeverPastRankOne", 2, 1000, 1},
                      Climb{"AtRankOneNothingIsLeft", 1, 1000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Rounding halves away from zero would give 3 here.
TEST(RankCurve, HalvesRoundToTheEvenRank) {
    LeaderboardRankData curve = Curve();
    curve.playerStartRank = 4;
    // sin(pi/6) = 0.5: halfway from 4 to 1 is 2.5.
    curve.maxScore = 3;
    EXPECT_EQ(curve.CurveRank(1), 2);
}

// A range {a, b} covers a < rank <= b, so neighbours can share a bound: rank 1 is in {0, 1} and
// not in {1, 2}. The sprites get different radii so that the radius tells which medal came back.
TEST(RankMedals, RangesHoldTheirUpperBoundOnly) {
    LeaderboardData board;
    const auto gold = engine::Sprite::RoundedRect(1.0f);
    const auto silver = engine::Sprite::RoundedRect(2.0f);
    const auto bronze = engine::Sprite::RoundedRect(3.0f);
    board.leaderboardMedalDatas = {{{{0, 1}}, gold}, {{{1, 2}}, silver}, {{{2, 3}}, bronze}};
    const struct {
        int rank;
        float medalRadius;
    } expected[] = {{1, 1.0f}, {2, 2.0f}, {3, 3.0f}};
    for (const auto& row : expected) {
        const auto medal = board.GetMedalByRank(row.rank);
        ASSERT_TRUE(medal) << "rank " << row.rank;
        EXPECT_EQ(medal->cornerRadius(), row.medalRadius) << "rank " << row.rank;
    }
    EXPECT_FALSE(board.GetMedalByRank(4));
    EXPECT_FALSE(board.GetMedalByRank(0));
}

TEST(RankColours, AnUncoveredRankIsShownWithoutColour) {
    LeaderboardRankData curve = Curve();
    curve.colorDatas = {{{{0, 10}},
                         glm::vec4(1, 0, 0, 1),
                         glm::vec4(0, 1, 0, 1),
                         glm::vec4(0, 0, 1, 1),
                         glm::vec4(1, 1, 0, 1)}};
    EXPECT_EQ(curve.GetBackgroundColorsByRank(10, false).backgroundColor, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(curve.GetBackgroundColorsByRank(10, true).rankBackgroundColor, glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(curve.GetBackgroundColorsByRank(11, true).backgroundColor, glm::vec4(0.0f));
    EXPECT_EQ(curve.GetBackgroundColorsByRank(11, false).rankBackgroundColor, glm::vec4(0.0f));
}

struct DamagedRank {
    const char* name;
    int stored;
};

void PrintTo(const DamagedRank& row, std::ostream* out) {
    *out << row.name;
}

class DamagedRankStore : public ::testing::TestWithParam<DamagedRank> {};

// A rank the game cannot have written starts the player again at the start rank; the row and
// the lifetime total stay as they were.
TEST_P(DamagedRankStore, ReadsAsTheStartRankAndLosesNothingElse) {
    testing_support::PrefsFolder folder;
    engine::PlayerPrefs::SetInt("LeaderboardSlapPref", 321);
    engine::PlayerPrefs::SetInt("LeaderboardPlayerRank", GetParam().stored);
    // Capturing starts after both writes, so the key name found in the log comes from the read.
    testing_support::LogCapture log;
    EXPECT_EQ(Curve().StoredRank(), 1000);
    EXPECT_TRUE(log.Contains("LeaderboardPlayerRank"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LeaderboardSlapPref"), 321);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LeaderboardPlayerRank"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedRankStore,
                         ::testing::Values(DamagedRank{"Zero", 0}, DamagedRank{"Negative", -12},
                                           DamagedRank{"BelowTheStart", 5000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two later calls to Curve() make separate objects, so 950 has to travel through the prefs.
TEST(StoredRank, ANewPlayerStartsAtTheStartRankAndAKeptRankIsRead) {
    testing_support::PrefsFolder folder;
    EXPECT_EQ(Curve().StoredRank(), 1000);
    Curve().StoreRank(950);
    EXPECT_EQ(Curve().StoredRank(), 950);
}

} // namespace
} // namespace meta_test
