/*
 * Gives the offer tests a running world with a game manager, a screen flow, scripted touch input
 * and adverts that stay open until the test closes them. An offer's advert request reaches
 * HeldAdverts, which keeps the callback; CloseAdvert later calls it with the chosen result. Hooks,
 * remote flags, the pause state and the log level are global, so setup and teardown both set them.
 * A derived fixture calls SetUp here before creating its own objects.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/GamePhase.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/sdk/AdvertPresenter.h"
#include "game/sdk/Kelvari.h"
#include "support/PrefsFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <spdlog/spdlog.h>
#include <string>
#include <vector>

namespace offers_test {

// Holds every advert until the test closes it.
class HeldAdverts : public game::AdvertPresenter {
public:
    struct Shown {
        std::string placement;
        Closed onClosed;
    };

    void Show(const game::AdvertRequest& request, Closed onClosed) override {
        shown->push_back({request.placement, std::move(onClosed)});
    }
    // An advert counts as showing for as long as its callback is held.
    bool IsShowing() const override { return !shown->empty() && shown->back().onClosed; }
    void Close() override {}

    // Shared, because the presenter itself is handed over to Kelvari while the test goes on
    // reading the list.
    std::shared_ptr<std::vector<Shown>> shown = std::make_shared<std::vector<Shown>>();
};

// A world with the SDK offering videos, a game manager and a bare screen flow whose complete
// screen end is recorded.
class OffersFixture : public ::testing::Test {
protected:
    void SetUp() override {
        spdlog::set_level(spdlog::level::err);
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
        game::KelvariSettings settings;
        settings.dataDirectory = folder.path();
        settings.adsMode = game::AdsMode::Available;
        settings.initDelay = 0.0f;
        game::Kelvari::Initialize(settings);
        auto presenter = std::make_unique<HeldAdverts>();
        adverts = presenter->shown;
        game::Kelvari::SetAdvertPresenter(std::move(presenter));
        gcm = world.CreateGameObject("GameManager")->AddComponent<game::GCM>();
        flow = world.CreateGameObject("Canvas")->AddComponent<game::CanvasScript>();
        for (engine::Ref<engine::GameObject>* screen :
             {&flow->Menu, &flow->InGame, &flow->Complete, &flow->Fail}) {
            *screen = world.CreateGameObject("Screen", &flow->transform());
        }
        game::CanvasScript::hooks.showLeaderboard = [this] { ++completeScreenEnds; };
        game::GamePhase::SetIsPaused(false);
        finger = std::make_shared<engine::ScriptedInput>();
        world.GetService<engine::Input>().UseScript(finger);
    }

    // Presses the middle of the screen for one frame.
    void Tap() {
        finger->Press({100.0f, 100.0f});
        world.StepFixed();
        finger->Release();
        // The second step lets the release be seen; without it two taps in a row could pass for
        // one long press.
        world.StepFixed();
    }

    void TearDown() override {
        // The showLeaderboard hook captures this fixture and would outlive it if left in place.
        game::CanvasScript::hooks = {};
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
        game::GamePhase::SetIsPaused(false);
        spdlog::set_level(spdlog::level::info);
    }

    // Ends the last advert shown.
    void CloseAdvert(const bool watched) {
        ASSERT_FALSE(adverts->empty());
        // The callback is taken out and cleared before the call, so IsShowing is already false
        // while it runs, and an advert it opens can grow the list without harm. The ASSERT above
        // leaves this helper, not the calling test.
        auto onClosed = std::move(adverts->back().onClosed);
        adverts->back().onClosed = nullptr;
        onClosed(watched);
    }

    // Closed adverts stay in the list, so comparing with a single name also proves that no second
    // advert was requested.
    std::vector<std::string> placements() const {
        std::vector<std::string> names;
        for (const auto& advert : *adverts) {
            names.push_back(advert.placement);
        }
        return names;
    }

    // Declared before the world, so the folder is destroyed after it.
    testing_support::PrefsFolder folder;
    engine::World world;
    std::shared_ptr<std::vector<HeldAdverts::Shown>> adverts;
    game::GCM* gcm = nullptr;
    game::CanvasScript* flow = nullptr;
    int completeScreenEnds = 0;
    std::shared_ptr<engine::ScriptedInput> finger;
};

} // namespace offers_test
