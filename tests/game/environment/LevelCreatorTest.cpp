/*
 * Checks when LevelCreator builds an authored layout and when it leaves the level to be generated,
 * and how a saw's start side is chosen. The layouts are registered as templates that only count
 * their builds. CreateLevelPrefab reports success through its result and the end of the level
 * through newZ. The config flag is shared by the whole program, so the fixture puts it back after
 * each test.
 */
#include "game/environment/LevelCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/environment/CutterInitializer.h"
#include "game/environment/LevelPrefab.h"
#include "game/street/CutterScript.h"

#include <gtest/gtest.h>

namespace environment_test {
namespace {

// Shared by the template callbacks, which capture nothing, and so reset before each test.
int builds = 0;

struct LevelCreatorTest : ::testing::Test {
    engine::World world;
    game::LevelCreator* creator = nullptr;

    void SetUp() override {
        builds = 0;
        for (const char* name : {"Layout A", "Layout B", "Layout C"}) {
            engine::Templates::Register({name, [](engine::GameObject&) { ++builds; }});
        }
        creator = world.CreateGameObject("Level")->AddComponent<game::LevelCreator>();
        // Name, level and length. Level 3 has two entries so that the choice between them can be
        // tested.
        creator->BoxLevelsPrefab = {
            {"Layout A", 3, 120.0f}, {"Layout B", 3, 80.0f}, {"Layout C", 7, 60.0f}};
    }
    void TearDown() override { game::RemoteConfigsLoader::ABTestRemoteConfig = {}; }
};

TEST_F(LevelCreatorTest, WithoutCardboardNoTemplateIsEverUsed) {
    game::RemoteConfigsLoader::ABTestRemoteConfig.Cardboard = false;
    float newZ = -1.0f;
    // Levels 3 and 7 have layouts and 11 has none; the flag keeps all three from being used.
    for (const int level : {3, 7, 11}) {
        EXPECT_FALSE(creator->CreateLevelPrefab(20.0f, level, newZ)) << level;
        // On failure newZ is set to the start position, so a caller can carry on from there.
        EXPECT_FLOAT_EQ(newZ, 20.0f);
    }
    // The list is made once: turning the flag on later changes nothing for this level.
    game::RemoteConfigsLoader::ABTestRemoteConfig.Cardboard = true;
    EXPECT_FALSE(creator->CreateLevelPrefab(20.0f, 3, newZ));
    EXPECT_EQ(builds, 0);
}

TEST_F(LevelCreatorTest, TheFirstTemplateForTheLevelIsBuiltWhereTheLevelStands) {
    game::RemoteConfigsLoader::ABTestRemoteConfig.Cardboard = true;
    float newZ = 0.0f;
    ASSERT_TRUE(creator->CreateLevelPrefab(20.0f, 3, newZ));
    // 20 + 120 = 140; picking Layout B would have given 100.
    EXPECT_FLOAT_EQ(newZ, 140.0f) << "the first of the two for level 3 is 120 long";
    EXPECT_EQ(builds, 1);
    const auto prefabs = world.FindObjectsOfType<game::LevelPrefab>();
    ASSERT_EQ(prefabs.size(), 1u);
    EXPECT_EQ(prefabs[0]->gameObject().name, "Layout A");
    EXPECT_EQ(prefabs[0]->transform().position(), glm::vec3(0.0f, 0.0f, 20.0f));
    EXPECT_FLOAT_EQ(prefabs[0]->Size, 120.0f);

    EXPECT_FALSE(creator->CreateLevelPrefab(20.0f, 4, newZ));
    // The refused call overwrites the 140 left by the successful one.
    EXPECT_FLOAT_EQ(newZ, 20.0f);
}

TEST_F(LevelCreatorTest, AMissingTemplateFallsBackToAGeneratedLevel) {
    game::RemoteConfigsLoader::ABTestRemoteConfig.Cardboard = true;
    // Replaced before the first CreateLevelPrefab call, because the creator makes its list once.
    // The entry matches level 5, but its name was never registered, so newZ stays at 10 and does
    // not become 60.
    creator->BoxLevelsPrefab = {{"No Such Layout", 5, 50.0f}};
    float newZ = 0.0f;
    EXPECT_FALSE(creator->CreateLevelPrefab(10.0f, 5, newZ));
    EXPECT_FLOAT_EQ(newZ, 10.0f);
}

// A saw set to start neither way picks a side at random, keeps it and hands it to the saw.
TEST(CutterInitializerTest, AStartDirectionOfZeroBecomesARandomSide) {
    bool seen[2] = {false, false};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // Seeded anew for each world, so the twelve picks are the same in every run.
        engine::Random::InitState(seed);
        engine::World world;
        engine::GameObject* saw = world.CreateGameObject("Saw");
        auto* cutter = saw->AddComponent<game::CutterScript>();
        auto* initializer = saw->AddComponent<game::CutterInitializer>();
        initializer->_StartDir = 0.0f;
        initializer->_scale = 1.7f;
        world.StepFixed();
        // Checked before seen is filled, since a direction left at zero would count as the
        // negative side.
        ASSERT_TRUE(initializer->_StartDir == 1.0f || initializer->_StartDir == -1.0f);
        EXPECT_EQ(cutter->startDir, initializer->_StartDir);
        seen[initializer->_StartDir > 0.0f ? 1 : 0] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both sides come up over twelve seeds";
}

} // namespace
} // namespace environment_test
