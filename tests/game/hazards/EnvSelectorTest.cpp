/*
 * Checks how an obstacle shows exactly one look from lists kept per environment. The selector
 * first chooses by itself during a world step, from the environment's index; later changes reach
 * it through Choose, or through Randomize with a level number. Every check reads the result from
 * the looks' active flags.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "game/environment/EnvScript.h"
#include "game/level/ObstacleEnvSelector.h"

#include <gtest/gtest.h>

namespace hazards_test {
namespace {

// Two environments' looks: two for the first, one for the second.
struct EnvSelectorTest : ::testing::Test {
    engine::World world;
    game::ObstacleEnvSelector* selector = nullptr;
    engine::GameObject* looks[3] = {};

    void SetUp() override {
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(3);
        engine::GameObject* root = world.CreateGameObject("Barrier");
        for (int i = 0; i < 3; ++i) {
            looks[i] = world.CreateGameObject("Look", &root->transform());
        }
        selector = root->AddComponent<game::ObstacleEnvSelector>();
        selector->PrefabPerEnv = {{{engine::Ref<engine::GameObject>(looks[0]),
                                    engine::Ref<engine::GameObject>(looks[1])}},
                                  {{engine::Ref<engine::GameObject>(looks[2])}}};
    }

    int ShownCount() const {
        return static_cast<int>(looks[0]->activeSelf()) + looks[1]->activeSelf() +
               looks[2]->activeSelf();
    }
};

TEST_F(EnvSelectorTest, ShowsOneLookOfTheCurrentEnvironmentOnceItIsKnown) {
    auto* env = world.CreateGameObject("Environment")->AddComponent<game::EnvScript>();
    env->envIndex = 1;
    // Choose is not called here: the step alone must make the selector find the environment and
    // pick from list 1.
    world.StepFixed();
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_TRUE(looks[2]->activeSelf());
    // An environment past the last list takes the last one.
    env->envIndex = 4;
    selector->Choose();
    EXPECT_TRUE(looks[2]->activeSelf());
    EXPECT_EQ(ShownCount(), 1);
}

TEST_F(EnvSelectorTest, RandomizeFollowsTheLevelAndDrawsAmongItsLooks) {
    world.StepFixed();
    // ForceIndex is not limited to the lists that exist: levels 3 and 9 give 2 although the last
    // list is 1, and the look shown then comes from that last list.
    const struct {
        int level;
        int forceIndex;
    } cases[] = {{0, 0}, {5, 0}, {1, 1}, {3, 2}, {9, 2}};
    for (const auto& row : cases) {
        bool first = false;
        bool second = false;
        // Forty draws give both looks of the first environment ample chance to appear.
        for (int draw = 0; draw < 40; ++draw) {
            selector->Randomize(row.level);
            EXPECT_EQ(selector->ForceIndex, row.forceIndex) << row.level;
            EXPECT_EQ(ShownCount(), 1);
            first |= looks[0]->activeSelf();
            second |= looks[1]->activeSelf();
        }
        // The first environment's two looks both come up; later ones have only the third.
        EXPECT_EQ(first && second, row.forceIndex == 0) << row.level;
        if (row.forceIndex > 0) {
            EXPECT_EQ(selector->Shown(), looks[2]) << row.level;
        }
    }
}

} // namespace
} // namespace hazards_test
