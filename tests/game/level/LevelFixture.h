/*
 * Gives level tests a common starting point: clean remote flags, an installed content catalogue,
 * small character templates, and a game manager, level and road in one world. SetUp only wires
 * these together, so a test can still change flags, modes or road settings before the first fixed
 * step generates the level. Build does that in one call, while other tests step the world or call
 * the road directly.
 */
#pragma once

#include "content/ContentCatalogue.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/level/LevelScript.h"
#include "game/level/RoadCreator.h"
#include "game/player/PlayerScript.h"
#include "game/street/CopScript.h"
#include "game/street/PedestrianScript.h"
#include "support/PrefsFolder.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

namespace level_test {

// A store, a world, a game manager and a level builder with a road, over bare character
// templates. The level is not built until Build() runs its first frame.
class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        spdlog::set_level(spdlog::level::err);
        // These flags are static and outlive a test, so they are reset here and again in TearDown.
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
        ASSERT_TRUE(game::InstallContentCatalogue(content::MakeContentCatalogue()));
        engine::Templates::Register({"TestPlayer", [](engine::GameObject& root) {
                                         root.tag = "Player";
                                         root.AddComponent<game::PlayerScript>();
                                     }});
        engine::Templates::Register({"TestPedestrian", [](engine::GameObject& root) {
                                         root.tag = "pedestrian";
                                         root.AddComponent<game::PedestrianScript>();
                                     }});
        // A cop carries a PedestrianScript next to its CopScript and shares the pedestrian tag, so
        // it can stand in the same lists as the others.
        engine::Templates::Register({"TestCop", [](engine::GameObject& root) {
                                         root.tag = "pedestrian";
                                         root.AddComponent<game::CopScript>();
                                         root.AddComponent<game::PedestrianScript>();
                                     }});
        // A fixed seed makes the random draws repeat from run to run, so a failing layout can be
        // reproduced.
        engine::Random::InitState(7);
        gcm = world.CreateGameObject("GameManager")->AddComponent<game::GCM>();
        engine::GameObject* levelObject = world.CreateGameObject("Level");
        level = levelObject->AddComponent<game::LevelScript>();
        level->width = 9.0f;
        // Prefabs are given by name, so these must match the templates registered above.
        level->playerPrefab = "TestPlayer";
        level->pedestrianPrefab = "TestPedestrian";
        level->copPrefab = "TestCop";
        engine::GameObject* roadObject = world.CreateGameObject("Road");
        roadObject->tag = "Floor";
        // The curbs object is the road's first child and exists before RoadCreator is added; the
        // road tests look for the curb collider on child 0.
        world.CreateGameObject("Curbs", &roadObject->transform());
        road = roadObject->AddComponent<game::RoadCreator>();
        road->yMin = 0.0f;
        road->yMax = 1.2f;
        road->interval = 30.0f;
        road->plankLength = 1.0f;
        road->bordBottom = -0.6f;
    }

    void TearDown() override {
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
        spdlog::set_level(spdlog::level::info);
    }

    // Sets the level's modes as the game manager chose them, then runs the first frame.
    void Build(const int levelIndex, const bool boss = false, const bool gang = false) {
        // The level index and modes go in before the step, because the first frame already builds
        // from them.
        game::GCM::SetCl(levelIndex);
        gcm->bossMode = boss;
        gcm->gangMode = gang;
        gcm->bonusMode = false;
        world.StepFixed();
    }

    game::ABTestRemoteConfig& flags() { return game::RemoteConfigsLoader::ABTestRemoteConfig; }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the world
    // and the objects in it.
    testing_support::PrefsFolder folder;
    engine::World world;
    // These point at components of objects created by the world, so they must not be used after it
    // is gone.
    game::GCM* gcm = nullptr;
    game::LevelScript* level = nullptr;
    game::RoadCreator* road = nullptr;
};

} // namespace level_test
