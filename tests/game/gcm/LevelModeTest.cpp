/*
 * Checks how a level's boss, bonus and gang modes follow from the remote flags, the level index
 * and what the scene itself presets. A parameterised row switches its flags on, stores the index
 * and the preset, and only then loads the level, because the scene builder copies the preset while
 * the load runs. The gang tests go through a request held by a registry component, which a single
 * load uses up.
 */
#include "game/core/GeneralScript.h"
#include "game/gcm/MainSceneFixture.h"

#include <string>
#include <vector>

namespace {

using game::GCM;

struct ModeCase {
    const char* name;
    // An empty list leaves the flags record as SetUp reset it, so such a row shows what the
    // scene's preset does by itself.
    std::vector<std::string> flagsOn;
    int level;
    testing_support::ScenePreset preset;
    bool boss;
    bool bonus;
};

void PrintTo(const ModeCase& row, std::ostream* out) {
    *out << row.name;
}

class LevelMode : public testing_support::MainSceneFixture,
                  public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LevelMode, FollowsTheFlagsAndTheLevelIndex) {
    const ModeCase& row = GetParam();
    for (const std::string& flag : row.flagsOn) {
        // ApplyFlag takes name=value text. A name it refuses ends the row here, before the row
        // could pass with the flag still off.
        ASSERT_TRUE(game::RemoteConfigsLoader::ABTestRemoteConfig.ApplyFlag(flag + "=true"));
    }
    GCM::SetCl(row.level);
    preset = row.preset;
    const GCM& gcm = LoadLevel();
    EXPECT_EQ(gcm.bossMode, row.boss);
    EXPECT_EQ(gcm.bonusMode, row.bonus);
}

const testing_support::ScenePreset ordinary{};
const testing_support::ScenePreset sceneSaysBoss{.bossMode = true};
const testing_support::ScenePreset sceneSaysBoth{.bossMode = true, .bonusMode = true};

// With BossBonusEnd the rows fit a cycle of five: 13 % 5 = 3 gives boss, 14 % 5 = 4 gives bonus,
// and 16 % 5 = 1 clears both even though the scene preset them. With the bonus and boss flags
// together the cycle is ten: 4 and 14 give bonus, 9 and 19 give boss, and 7 leaves the preset
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelMode,
    ::testing::Values(
        ModeCase{"CycleEndBossAtThree", {"BossBonusEnd"}, 13, ordinary, true, false},
        ModeCase{"CycleEndBonusAtFour", {"BossBonusEnd"}, 14, ordinary, false, true},
        ModeCase{"CycleEndNeitherAtZero", {"BossBonusEnd"}, 15, ordinary, false, false},
        ModeCase{"CycleEndOverridesTheScene", {"BossBonusEnd"}, 16, sceneSaysBoth, false, false},
        ModeCase{"CycleEndBeatsTheOtherFlags",
                 {"BossBonusEnd", "BossLevel", "BonusLevel"},
                 9,
                 ordinary,
                 false,
                 true},
        ModeCase{"BonusOnlyAtFour", {"BonusLevel"}, 4, ordinary, false, true},
        ModeCase{"BonusOnlyAtNine", {"BonusLevel"}, 9, ordinary, false, true},
        ModeCase{"BonusOnlyElsewhere", {"BonusLevel"}, 8, ordinary, false, false},
        ModeCase{"BothAtFourBonus", {"BonusLevel", "BossLevel"}, 4, ordinary, false, true},
        ModeCase{"BothAtNineBoss", {"BonusLevel", "BossLevel"}, 9, ordinary, true, false},
        ModeCase{"BothAtFourteenBonus", {"BonusLevel", "BossLevel"}, 14, ordinary, false, true},
        ModeCase{"BothAtNineteenBoss", {"BonusLevel", "BossLevel"}, 19, ordinary, true, false},
        ModeCase{
            "SkipVariantCountsAsBoss", {"BonusLevel", "BossLevelSkipFS"}, 9, ordinary, true, false},
        ModeCase{"BossOnlyAtFour", {"BossLevel"}, 4, ordinary, true, false},
        ModeCase{"SkipVariantOnlyAtNine", {"BossLevelSkipFS"}, 9, ordinary, true, false},
        ModeCase{"BossOnlyClearsTheScenesBonus", {"BossLevel"}, 4, sceneSaysBoth, true, false},
        ModeCase{"NoFlagsLeaveTheScene", {}, 4, sceneSaysBoss, true, false},
        ModeCase{"NoFlagsOrdinary", {}, 4, ordinary, false, false},
        ModeCase{
            "OffCycleLeavesTheScene", {"BonusLevel", "BossLevel"}, 7, sceneSaysBoth, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

class GangRequest : public testing_support::MainSceneFixture {};

// The preset's gang mode stays false here, so the first true result has to come from the registry.
// The registry must outlive both loads, since it is read between them.
TEST_F(GangRequest, IsConsumedByExactlyTheNextLoad) {
    engine::GameObject* holder = world.CreateGameObject("Registry");
    game::GeneralScript* registry = holder->AddComponent<game::GeneralScript>();
    registry->loadGangMode = true;

    EXPECT_TRUE(LoadLevel().gangMode);
    EXPECT_FALSE(registry->loadGangMode);
    EXPECT_FALSE(LoadLevel().gangMode);
}

TEST_F(GangRequest, WithoutTheRegistryTheSceneDecides) {
    preset.gangMode = true;
    EXPECT_TRUE(LoadLevel().gangMode);
}

} // namespace
