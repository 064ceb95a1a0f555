#pragma once

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "support/PrefsFolder.h"

#include <functional>
#include <gtest/gtest.h>

namespace testing_support {

// What the main scene's author sets on the game manager.
struct ScenePreset {
    bool gangMode = false;
    bool bossMode = false;
    bool bonusMode = false;
    int difficultyLevelDebug = -1;
};

// A store in a temp folder, a world, and a "MainScene" holding just the game manager (plus
// whatever a test adds through `extraSceneContent`).
class MainSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
        game::GCM::writeCoinText = nullptr;
        engine::SceneManager::Register("MainScene", [this](engine::World& into) {
            engine::GameObject* manager = into.CreateGameObject("GameManager");
            if (extraSceneContent) {
                extraSceneContent(*manager);
            }
            game::GCM* gcm = manager->AddComponent<game::GCM>();
            gcm->gangMode = preset.gangMode;
            gcm->bossMode = preset.bossMode;
            gcm->bonusMode = preset.bonusMode;
            gcm->difficultyLevelDebug = preset.difficultyLevelDebug;
        });
    }

    void TearDown() override {
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
        game::GCM::writeCoinText = nullptr;
    }

    // Loads the main scene; on return every component of it has been created.
    game::GCM& LoadLevel() {
        engine::SceneManager::LoadScene("MainScene");
        world.StepFixed();
        EXPECT_NE(game::GCM::Instance, nullptr);
        return *game::GCM::Instance;
    }

    ScenePreset preset;
    std::function<void(engine::GameObject& manager)> extraSceneContent;
    PrefsFolder folder;
    engine::World world;
};

} // namespace testing_support
