/*
 * Pins down which of the five LS stage queries are true for a given level, and how the AB queries
 * combine the flags record with the loaded level. The stage rows need no loaded level: they write
 * the flag, the difficulty and the level index, then ask the static queries. The derived flags are
 * asked both before a load and after loads with different gang modes.
 */
#include "game/core/AB.h"
#include "game/gcm/MainSceneFixture.h"

#include <string>

namespace {

using game::AB;
using game::GCM;

struct Stage {
    bool adaptive;
    // Has no effect while adaptive is false: difficulty 5 at level 0 still gives the first stage.
    int difficulty;
    int level;
    // LS0..LS4 as five characters of '0' and '1'.
    const char* stages;
};

void PrintTo(const Stage& row, std::ostream* out) {
    *out << (row.adaptive ? "adaptive" : "by level") << " difficulty " << row.difficulty
         << " level " << row.level;
}

class LevelStages : public testing_support::MainSceneFixture,
                    public ::testing::WithParamInterface<Stage> {};

TEST_P(LevelStages, FollowTheLevelOrTheDifficulty) {
    const Stage& row = GetParam();
    game::RemoteConfigsLoader::ABTestRemoteConfig.AdaptiveDifficulty = row.adaptive;
    GCM::SetCurrentDifficultyLevel(row.difficulty);
    GCM::SetCl(row.level);
    // The order must match the stages text, as the two are compared character by character.
    const std::string stages{GCM::LS0() ? '1' : '0', GCM::LS1() ? '1' : '0', GCM::LS2() ? '1' : '0',
                             GCM::LS3() ? '1' : '0', GCM::LS4() ? '1' : '0'};
    EXPECT_EQ(stages, row.stages);
}

// Exactly one stage is on at a time. The rows sit on the edges of the bands: up to 2, 3 to 6, 7 to
// 11, 12 to 17, and 18 upwards.
INSTANTIATE_TEST_SUITE_P(
    ByLevel, LevelStages,
    ::testing::Values(Stage{false, 5, 0, "10000"}, Stage{false, 0, 2, "10000"},
                      Stage{false, 0, 3, "01000"}, Stage{false, 0, 6, "01000"},
                      Stage{false, 0, 7, "00100"}, Stage{false, 0, 11, "00100"},
                      Stage{false, 0, 12, "00010"}, Stage{false, 0, 17, "00010"},
                      Stage{false, 0, 18, "00001"}, Stage{false, 0, 40, "00001"}));

// Here difficulty picks the first four, so several can be on together: 0 and 1 give LS0 and LS1, 2
// gives LS2 and LS3, 3 and 6 give none. LS4 still goes by level, so difficulty 1 at level 18 reads
// 11001.
INSTANTIATE_TEST_SUITE_P(ByDifficulty, LevelStages,
                         ::testing::Values(Stage{true, 0, 9, "11000"}, Stage{true, 1, 0, "11000"},
                                           Stage{true, 1, 18, "11001"}, Stage{true, 2, 1, "00110"},
                                           Stage{true, 3, 1, "00000"}, Stage{true, 6, 17, "00000"},
                                           Stage{true, 6, 18, "00001"}));

class DerivedFlags : public testing_support::MainSceneFixture {};

TEST_F(DerivedFlags, FollowTheRecordAndTheLevelsGangMode) {
    auto& flags = game::RemoteConfigsLoader::ABTestRemoteConfig;
    EXPECT_FALSE(AB::StretchFever());
    EXPECT_FALSE(AB::AdaptiveDifficulty());
    EXPECT_FALSE(AB::EnemyVariety2());

    flags.AdaptiveDifficulty = true;
    flags.EnemyLevelVariety = true;
    EXPECT_TRUE(AB::AdaptiveDifficulty());
    EXPECT_TRUE(AB::EnemyVariety2());
    EXPECT_FALSE(AB::NewObstacles());

    // A changed preset counts only from the next load, so each change is followed by one.
    preset.gangMode = true;
    LoadLevel();
    EXPECT_TRUE(AB::StretchFever());
    preset.gangMode = false;
    LoadLevel();
    EXPECT_FALSE(AB::StretchFever());
}

} // namespace
