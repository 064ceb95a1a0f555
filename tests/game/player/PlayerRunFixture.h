#pragma once

#include "content/ContentCatalogue.h"
#include "content/player/CameraObjects.h"
#include "content/player/PlayerTemplate.h"
#include "content/player/PlayerTuning.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/level/LevelScript.h"
#include "game/player/CamScript.h"
#include "game/player/PlayerScript.h"

#include <gtest/gtest.h>
#include <memory>

namespace player_test {

inline constexpr int SCREEN_WIDTH = 540;
inline constexpr int SCREEN_HEIGHT = 960;
inline constexpr float STREET_WIDTH = 9.0f;

// A running player on an empty 9-wide street with the scene's camera, steered by a script.
class PlayerRunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(SCREEN_WIDTH, SCREEN_HEIGHT);
        engine::Time::SetTargetFrameRate(60);
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
        game::GCM::sfm = 1.0f;
        game::GCM::xFix = 1.0f;
        game::GCM::editor = false;
        game::GCM::Playing = true;
        game::PlayerScript::hooks = {};
        // A level that is never switched on: it only tells the street's size.
        engine::GameObject* levelObject = world.CreateGameObject("Level");
        levelObject->SetActive(false);
        level = levelObject->AddComponent<game::LevelScript>();
        level->width = STREET_WIDTH;
        level->finishZ = 1000.0f;
        game::LevelScript::Instance = level;
        BeforeSpawn();
        content::AddCameraObjects(world);
        ASSERT_TRUE(game::InstallContentCatalogue(content::MakeContentCatalogue()));
        content::player::RegisterPlayerTemplate();
        engine::GameObject* spawned = engine::Instantiate(content::player::PLAYER_TEMPLATE);
        player = spawned->GetComponent<game::PlayerScript>();
        script = std::make_shared<engine::ScriptedInput>();
        world.GetService<engine::Input>().UseScript(script);
        // The first frame runs Start, which sets the street limits.
        world.StepFixed();
    }

    void TearDown() override {
        game::GCM::Playing = false;
        game::GCM::sfm = 1.0f;
        game::PlayerScript::hooks = {};
        game::LevelScript::Instance = nullptr;
        engine::Time::SetTargetFrameRate(60);
    }

    // What a test sets up before the player is made.
    virtual void BeforeSpawn() {}

    // Screen pixels for a fraction of the screen's width, at a fixed height.
    static glm::vec2 AtWidth(const float fraction) {
        return {fraction * SCREEN_WIDTH, SCREEN_HEIGHT * 0.3f};
    }

    void Frames(const int count) { world.StepFixed(count); }
    float X() const { return player->transform().position().x; }
    float Yaw() const {
        const float yaw = player->transform().localEulerAngles().y;
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    }

    engine::World world;
    game::LevelScript* level = nullptr;
    game::PlayerScript* player = nullptr;
    std::shared_ptr<engine::ScriptedInput> script;
};

} // namespace player_test
