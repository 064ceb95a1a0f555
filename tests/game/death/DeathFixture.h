#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/GamePhase.h"
#include "game/player/PlayerRunFixture.h"
#include "game/sdk/Kelvari.h"
#include "support/PrefsFolder.h"

#include <string>

namespace death_test {

// A running player with the real death and finish wiring, a store, the local SDK, the screens
// component and a game manager that is never switched on; the offers are counted.
class DeathFixture : public player_test::PlayerRunFixture {
protected:
    void SetUp() override {
        PlayerRunFixture::SetUp();
        // The screens open on the menu, which stops the run; this run is already going.
        game::GCM::Playing = true;
    }

    void BeforeSpawn() override {
        game::PlayerScript::actions = {};
        game::PlayerScript::endHooks = {};
        game::PlayerScript::endHooks.startReviveCountdown = [this] { ++reviveOffers; };
        game::PlayerScript::endHooks.startSkipLevelCountdown = [this] { ++skipOffers; };
        engine::GameObject* manager = world.CreateGameObject("Manager");
        manager->SetActive(false);
        gcm = manager->AddComponent<game::GCM>();
        game::GCM::Instance = gcm;
        canvas = world.CreateGameObject("Canvas")->AddComponent<game::CanvasScript>();
        engine::GameObject* failScreen = world.CreateGameObject("Fail");
        failScreen->SetActive(false);
        canvas->Fail = engine::Ref<engine::GameObject>(failScreen);
        Adverts(true);
    }

    void TearDown() override {
        game::PlayerScript::actions = {};
        game::PlayerScript::endHooks = {};
        game::GCM::Instance = nullptr;
        engine::Time::SetTimeScale(1.0f);
        PlayerRunFixture::TearDown();
    }

    void Adverts(const bool available) {
        game::KelvariSettings settings;
        settings.dataDirectory = folder.path();
        settings.adsMode = available ? game::AdsMode::Available : game::AdsMode::None;
        game::Kelvari::Initialize(settings);
    }

    // A hazard of `tag` touching the player from inside a frame, as the physics delivers it.
    void Touch(const std::string& tag) {
        engine::GameObject* object = world.CreateGameObject(tag);
        object->tag = tag;
        auto* collider =
            object->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
        player->OnTriggerEnter(*collider);
    }

    bool FailScreenShown() const { return game::GamePhase::Fail(); }

    testing_support::PrefsFolder folder;
    game::GCM* gcm = nullptr;
    game::CanvasScript* canvas = nullptr;
    int reviveOffers = 0;
    int skipOffers = 0;
};

} // namespace death_test
