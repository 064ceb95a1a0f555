#pragma once

#include "content/ContentCatalogue.h"
#include "content/ContentRegistry.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/GamePhase.h"
#include "game/core/PerformanceManager.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/hud/ZoneUIScript.h"
#include "game/level/LevelScript.h"
#include "game/sdk/AdvertPresenter.h"
#include "game/sdk/Kelvari.h"
#include "support/PrefsFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace screens_test {

// Notes every advert asked for and closes it at once, run to its end.
class RecordingPresenter : public game::AdvertPresenter {
public:
    explicit RecordingPresenter(std::vector<std::string>& placements) : placements_(placements) {}
    void Show(const game::AdvertRequest& request, Closed onClosed) override {
        placements_.push_back(request.placement);
        onClosed(true);
    }
    bool IsShowing() const override { return false; }
    void Close() override {}

private:
    std::vector<std::string>& placements_;
};

// The real game scenes on a phone-sized screen, a store in a temp folder, the local SDK with
// the consent already answered, and a scripted finger.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 1110);
        engine::Device::Configure({});
        engine::QualitySettings::SetQualityLevel(
            static_cast<int>(engine::QualitySettings::presets().size()) - 1);
        game::CanvasScript::hooks = {};
        game::ZoneUIScript::WonLastGame = false;
        game::GCM::Playing = false;
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
        engine::PlayerPrefs::SetInt("KelvariConsent", 1);
        finger = std::make_shared<engine::ScriptedInput>();
        world.GetService<engine::Input>().UseScript(finger);
        ASSERT_TRUE(game::InstallContentCatalogue(content::MakeContentCatalogue()));
        content::RegisterContent();
    }

    void TearDown() override {
        game::CanvasScript::hooks = {};
        game::ZoneUIScript::WonLastGame = false;
        engine::Device::Configure({});
        engine::Time::SetTimeScale(1.0f);
    }

    void StartSdk(const float initDelay = 0.0f) {
        game::KelvariSettings settings;
        settings.dataDirectory = folder.path();
        settings.initDelay = initDelay;
        settings.adsMode = adsMode;
        game::Kelvari::Initialize(settings);
    }

    // The main scene at level index `level`, after its first frame.
    game::CanvasScript& LoadMainScene(const int level) {
        StartSdk();
        game::GCM::SetCl(level);
        engine::SceneManager::LoadScene(content::MAIN_SCENE);
        world.StepFixed(2);
        EXPECT_NE(game::CanvasScript::Instance, nullptr);
        return *game::CanvasScript::Instance;
    }

    // Stops every saw of the level, as a revive does near the player, for runs that test
    // something other than dodging.
    void StopTheSaws() {
        for (engine::GameObject* blade : world.FindGameObjectsWithTag("cutter")) {
            engine::Transform* saw = blade->transform().parent();
            if (saw != nullptr && game::LevelScript::disableSaw) {
                game::LevelScript::disableSaw(saw->gameObject());
            }
        }
    }

    void RecordAdverts() {
        game::Kelvari::SetAdvertPresenter(std::make_unique<RecordingPresenter>(placements));
    }

    // The centre of a rectangle on the screen: under a canvas, world space is screen pixels.
    static glm::vec2 CentreOf(const engine::GameObject& object) {
        const auto* rect = object.GetComponent<engine::RectTransform>();
        EXPECT_NE(rect, nullptr) << object.name;
        if (rect == nullptr) {
            return glm::vec2(0.0f);
        }
        const auto corners = rect->GetWorldCorners();
        return glm::vec2(corners[0] + corners[2]) * 0.5f;
    }

    // The object at `path` under the main canvas.
    static engine::GameObject& Find(const std::string& path) {
        engine::Transform* found = game::CanvasScript::Instance->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }

    // The slap leaderboard after a win, while its board shows.
    static bool LeaderboardShown() {
        const engine::Transform* board =
            game::CanvasScript::Instance->transform().Find("Leaderboard/Board");
        return board != nullptr && board->gameObject().activeInHierarchy();
    }

    // Waits for the leaderboard's continue button and presses it: the climb is skipped and the
    // board closes.
    void PassTheLeaderboard() {
        ASSERT_TRUE(LeaderboardShown());
        world.StepFixed(70);
        Tap(CentreOf(Find("Leaderboard/Continue")));
        world.StepFixed();
        ASSERT_FALSE(LeaderboardShown());
    }

    // Escape (a phone's back button) down on the next frame, up on the one after.
    void PressBack() {
        finger->TapKey(engine::Key::Escape);
        world.StepFixed(2);
    }

    // Presses at `at` on the next frame and lifts the finger on the one after.
    void Tap(const glm::vec2 at) {
        finger->Press(at);
        world.StepFixed();
        finger->Release();
        world.StepFixed();
    }

    // What the local SDK answers for adverts; set before loading a scene.
    game::AdsMode adsMode = game::AdsMode::Available;
    testing_support::PrefsFolder folder;
    engine::World world;
    std::shared_ptr<engine::ScriptedInput> finger;
    std::vector<std::string> placements;
};

} // namespace screens_test
