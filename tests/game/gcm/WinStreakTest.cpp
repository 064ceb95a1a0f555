/*
 * Checks how wins and deaths move the win streak, and how the streak moves the difficulty when a
 * level loads. The streak is one signed number: wins count up from zero and deaths count down.
 * Loading reads the stored streak and difficulty, writes the new difficulty and leaves the streak
 * alone, so every further load applies the streak again.
 */
#include "game/gcm/MainSceneFixture.h"

namespace {

using game::GCM;

struct StreakStep {
    int before;
    int afterWin;
    int afterDeath;
};

void PrintTo(const StreakStep& row, std::ostream* out) {
    *out << "streak " << row.before;
}

class WinStreak : public testing_support::MainSceneFixture,
                  public ::testing::WithParamInterface<StreakStep> {};

TEST_P(WinStreak, MovesByTheOutcome) {
    GCM::SetCurrentWinStreak(GetParam().before);
    GCM::OnLevelFinished();
    EXPECT_EQ(GCM::currentWinStreak(), GetParam().afterWin);

    // Stored again because the win above has already changed it.
    GCM::SetCurrentWinStreak(GetParam().before);
    GCM::OnDeath();
    EXPECT_EQ(GCM::currentWinStreak(), GetParam().afterDeath);
}

// An outcome against the current run starts afresh instead of stepping by one: -3 becomes 1 after
// a win, and 4 becomes -1 after a death.
INSTANTIATE_TEST_SUITE_P(Cases, WinStreak,
                         ::testing::Values(StreakStep{-3, 1, -4}, StreakStep{-1, 1, -2},
                                           StreakStep{0, 1, -1}, StreakStep{1, 2, -1},
                                           StreakStep{4, 5, -1}));

struct DifficultyAtLoad {
    const char* name;
    int difficulty;
    int streak;
    // A value of -1 means no override; 0 is a real one and forces the lowest difficulty.
    int debugOverride;
    int expected;
};

void PrintTo(const DifficultyAtLoad& row, std::ostream* out) {
    *out << row.name;
}

class DifficultyByStreak : public testing_support::MainSceneFixture,
                           public ::testing::WithParamInterface<DifficultyAtLoad> {};

TEST_P(DifficultyByStreak, AtLoad) {
    const DifficultyAtLoad& row = GetParam();
    GCM::SetCurrentDifficultyLevel(row.difficulty);
    GCM::SetCurrentWinStreak(row.streak);
    // Has to be in place before the load, which copies it onto the manager.
    preset.difficultyLevelDebug = row.debugOverride;
    LoadLevel();
    EXPECT_EQ(GCM::currentDifficultyLevel(), row.expected);
    EXPECT_EQ(GCM::currentWinStreak(), row.streak);
}

// Three wins raise by one and two losses lower by one, while 2 and -1 change nothing. An override
// replaces the result: difficulty 1 with streak 3 and override 4 ends at 4, not 5. The range of 0
// to 6 holds for both ways, so an override of 9 gives 6.
INSTANTIATE_TEST_SUITE_P(Cases, DifficultyByStreak,
                         ::testing::Values(DifficultyAtLoad{"ThreeWinsRaise", 0, 3, -1, 1},
                                           DifficultyAtLoad{"TwoWinsKeep", 2, 2, -1, 2},
                                           DifficultyAtLoad{"CappedAtSix", 6, 5, -1, 6},
                                           DifficultyAtLoad{"TwoLossesLower", 3, -2, -1, 2},
                                           DifficultyAtLoad{"OneLossKeeps", 3, -1, -1, 3},
                                           DifficultyAtLoad{"FloorAtZero", 0, -4, -1, 0},
                                           DifficultyAtLoad{"OverrideWins", 1, 3, 4, 4},
                                           DifficultyAtLoad{"OverrideIsClamped", 1, 0, 9, 6},
                                           DifficultyAtLoad{"OverrideZero", 5, -3, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DifficultyByStreak, EveryLoadDuringAStreakRaisesAgainUpToSix) {
    GCM::SetCurrentWinStreak(3);
    LoadLevel();
    EXPECT_EQ(GCM::currentDifficultyLevel(), 1);
    GCM::OnLevelFinished();
    ASSERT_EQ(GCM::currentWinStreak(), 4);
    LoadLevel();
    EXPECT_EQ(GCM::currentDifficultyLevel(), 2);
    // From 2, six more loads would reach 8 without the cap; they go 3, 4, 5, 6 and then stay.
    for (int load = 0; load < 6; ++load) {
        LoadLevel();
    }
    EXPECT_EQ(GCM::currentDifficultyLevel(), 6);
}

} // namespace
