/*
 * Tests the level builder in two ways. Static rules for ramps, run-up and spree halves are asked
 * directly and compared with expected values. The other tests build a whole level through the
 * fixture and then inspect the pedestrians listed by the current player, the finish and the road,
 * or go on to revive the player, clear pedestrians or hand out the chest-room key. Those lists are
 * reached through PlayerScript::Instance, so the level has to be built first.
 */
#include "LevelFixture.h"
#include "game/economy/ReviveScript.h"

#include <algorithm>
#include <vector>

namespace {

using game::LevelScript;

// The first three fields are the arguments to RampSlots; the list is the expected answer, empty
// where no slots are given.
struct RampCase {
    bool ramp;
    int level;
    bool bossOrBonus;
    std::vector<int> slots;
};

class RampSlots : public ::testing::TestWithParam<RampCase> {};

TEST_P(RampSlots, FollowTheLevelInItsCycle) {
    const RampCase& row = GetParam();
    EXPECT_EQ(LevelScript::RampSlots(row.ramp, row.level, row.bossOrBonus), row.slots);
}

// On ordinary levels 5 gives {1, 0} and 6 gives {1, 1}. With boss or bonus set the same pairs come
// one level later, at 6 and 7. Switching the ramp flag off empties the list even at level 6.
INSTANTIATE_TEST_SUITE_P(
    Table, RampSlots,
    ::testing::Values(RampCase{true, 6, false, {1, 1}}, RampCase{true, 5, false, {1, 0}},
                      RampCase{true, 4, false, {}}, RampCase{false, 6, false, {}},
                      RampCase{true, 7, false, {0, 0}}, RampCase{true, 8, false, {0, 0}},
                      RampCase{true, 6, true, {1, 0}}, RampCase{true, 7, true, {1, 1}},
                      RampCase{true, 10, true, {0, 0}}));

class LevelBuild : public level_test::LevelFixture {
protected:
    // The z of every registered pedestrian, sorted.
    std::vector<float> PedZs() const {
        // Reads the current player's list, so it can only be used after a build has spawned the
        // player.
        std::vector<float> zs;
        for (const auto& ped : game::PlayerScript::Instance->peds) {
            zs.push_back(ped->transform().position().z);
        }
        std::ranges::sort(zs);
        return zs;
    }
};

TEST_F(LevelBuild, TheRunUpIsLongerOnEarlyAndBossLevels) {
    struct Case {
        int level;
        bool boss;
        float firstZ;
    };
    for (const Case row : {Case{0, false, 20.0f}, Case{3, false, 18.0f}, Case{3, true, 20.0f}}) {
        // RunUp takes no arguments and reads the mode and level from the game state, so both are
        // set before each call.
        gcm->bossMode = row.boss;
        game::GCM::SetCl(row.level);
        EXPECT_FLOAT_EQ(LevelScript::RunUp(), row.firstZ) << "level " << row.level;
    }
    // Build also replaces the level and boss mode that the last row left behind.
    Build(0);
    ASSERT_NE(game::PlayerScript::Instance, nullptr);
    const std::vector<float> zs = PedZs();
    ASSERT_FALSE(zs.empty());
    // At level 0 the run-up is 20, so no pedestrian may stand nearer to the start than that.
    EXPECT_GE(zs.front(), 20.0f - 1e-4f);
    EXPECT_FLOAT_EQ(level->finishZ, level->z);
    EXPECT_FLOAT_EQ(level->length, level->finishZ);
    // The road ends exactly at the finish line.
    EXPECT_FLOAT_EQ(road->points.back().z, level->finishZ);
}

TEST_F(LevelBuild, ALevelOfIndexZeroTakesAboutHalfAMinuteAtRunningSpeed) {
    Build(0);
    // At 0.15 a frame and 60 frames a second the player covers 9 a second, so the limits of 20 and
    // 45 seconds put the finish between 180 and 405.
    const float seconds = level->finishZ / (0.15f * 60.0f);
    EXPECT_GT(seconds, 20.0f);
    EXPECT_LT(seconds, 45.0f);
}

// For an even level the drawn half makes no difference. Level 5 with 1 drawn gets its spree in
// half 1 and none in half 0.
TEST(SpreeHalves, EvenLevelsGetOneInBothHalvesOddOnlyInTheDrawnOne) {
    for (const int drawn : {0, 1}) {
        EXPECT_TRUE(LevelScript::MakesSpree(4, 0, drawn));
        EXPECT_TRUE(LevelScript::MakesSpree(4, 1, drawn));
        EXPECT_EQ(LevelScript::MakesSpree(5, 0, drawn), drawn == 0);
        EXPECT_EQ(LevelScript::MakesSpree(5, 1, drawn), drawn == 1);
    }
}

TEST_F(LevelBuild, BossAthletesAreDrawnFromTheRegisteredPedestriansButNeverCops) {
    Build(3, true);
    const auto& peds = game::PlayerScript::Instance->peds;
    const int count = static_cast<int>(peds.size());
    // With at least ten pedestrians the limit of a fifth below is 2 or more.
    ASSERT_GE(count, 10);
    int runners = 0;
    for (const auto& ped : peds) {
        if (ped->cop) {
            EXPECT_NE(ped->specialType, static_cast<int>(game::PedVisualType::Athletic));
            EXPECT_FALSE(ped->runner);
        } else {
            EXPECT_EQ(ped->specialType, static_cast<int>(game::PedVisualType::Athletic));
            runners += ped->runner ? 1 : 0;
        }
    }
    // Integer division rounds the limit down, so 23 pedestrians allow 4 runners. Cops count
    // towards the total although they never run.
    EXPECT_LE(runners, count / 5);
}

TEST_F(LevelBuild, OnlyTheFirstReviveResultActs) {
    Build(1);
    game::PlayerScript* first = game::PlayerScript::Instance;
    first->transform().SetPosition({1.0f, 0.0f, 42.0f});
    // The number is copied now, because the first player is about to be replaced and its list must
    // not be read afterwards.
    const size_t peds = first->peds.size();
    level->ReviveResult(true);
    world.StepFixed();
    game::PlayerScript* revived = game::PlayerScript::Instance;
    ASSERT_NE(revived, nullptr);
    EXPECT_NE(revived, first);
    EXPECT_TRUE(revived->revivedPlayer);
    EXPECT_EQ(revived->peds.size(), peds);
    // The new player takes over the old one's place as well as its pedestrians.
    EXPECT_EQ(revived->transform().position(), glm::vec3(1.0f, 0.0f, 42.0f));
    EXPECT_FALSE(game::GCM::Playing);

    revived->transform().SetPosition({0.0f, 0.0f, 80.0f});
    // The second result has to leave the revived player as the current one, and the search below
    // confirms that no extra player was made.
    level->ReviveResult(true);
    world.StepFixed();
    EXPECT_EQ(game::PlayerScript::Instance, revived);
    EXPECT_EQ(world.FindObjectsOfType<game::PlayerScript>().size(), 1u);
}

TEST_F(LevelBuild, FallenAndUnlistedPedestriansAreCleared) {
    Build(1);
    auto& peds = game::PlayerScript::Instance->peds;
    ASSERT_GE(peds.size(), 3u);
    // Three cases are prepared: the first stays listed but has fallen, the second is merely
    // unlisted, and the third is unlisted but marked as a bonus pedestrian, which spares it.
    game::PedestrianScript* fallen = peds[0].Get();
    fallen->fell = true;
    game::PedestrianScript* unlisted = peds[1].Get();
    game::PedestrianScript* bonus = peds[2].Get();
    bonus->bonusPed = true;
    // The end of the range is excluded, so this removes the entries at 1 and 2. Their pointers
    // were taken beforehand.
    peds.erase(peds.begin() + 1, peds.begin() + 3);
    const engine::Ref<game::PedestrianScript> fallenRef(fallen), unlistedRef(unlisted),
        bonusRef(bonus), keptRef(peds.back().Get());
    level->DestroyFallenPedestrians();
    // The references are read after one step, by which time the cleared pedestrians are gone and
    // their references test false.
    world.StepFixed();
    EXPECT_FALSE(fallenRef);
    EXPECT_FALSE(unlistedRef);
    EXPECT_TRUE(bonusRef);
    EXPECT_TRUE(keptRef);
}

TEST_F(LevelBuild, TheKeyGoesToTheOnlyWalker) {
    Build(1);
    auto& peds = game::PlayerScript::Instance->peds;
    level->KeyPrefab = "TestKey";
    // Leave one walker: the others stop being candidates.
    game::PedestrianScript* chosen = nullptr;
    for (const auto& ped : peds) {
        if (ped->CanGetAKey()) {
            if (chosen == nullptr) {
                chosen = ped.Get();
            } else {
                // Making the other candidates idle stops CanGetAKey from accepting them, which
                // leaves a single possible carrier.
                ped->type = static_cast<int>(game::PedBehaviourType::Idle);
            }
        }
    }
    ASSERT_NE(chosen, nullptr);
    engine::Templates::Register({"TestKey", [](engine::GameObject&) {}});
    // The hook is static: it answers yes for every level during this call and is cleared right
    // after, so that later tests do not inherit it.
    game::PedestrianScript::ShouldSpawnKey = [](int) { return true; };
    level->AddChestRoomKey();
    game::PedestrianScript::ShouldSpawnKey = nullptr;
    for (const auto& ped : peds) {
        // Checks both directions at once: the chosen walker has a key prefab and nobody else does.
        EXPECT_EQ(static_cast<bool>(ped->keyPrefab), ped.Get() == chosen);
    }
}

} // namespace
