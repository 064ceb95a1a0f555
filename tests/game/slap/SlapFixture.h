#pragma once

#include "content/street/StreetTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/PlayerRunFixture.h"
#include "game/street/PedestrianScript.h"
#include "game/street/StreetTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

namespace slap_test {

// Delivers a contact from inside a frame, as the physics does, so what it starts waits for
// the next frame as it does in play.
class TouchOnUpdate : public engine::Component {
public:
    game::PlayerScript* player = nullptr;
    engine::Collider* collider = nullptr;

    void Update() override {
        if (player != nullptr && collider != nullptr) {
            player->OnTriggerEnter(*collider);
            collider = nullptr;
        }
    }
};

// A running player with standing pedestrians placed around it; `fallen` lists them in the
// order they went down.
class SlapFixture : public player_test::PlayerRunFixture {
protected:
    static constexpr int IMPACT_TIMEOUT_FRAMES = 120;

    void BeforeSpawn() override {
        content::street::RegisterStreetTemplates();
        game::PlayerScript::actions = {};
        game::PlayerScript::actions.slapStarted = [this] { ++slapsStarted; };
        game::PlayerScript::actions.die = [this](game::PlayerScript&, bool) { ++deaths; };
    }

    void TearDown() override {
        game::PlayerScript::actions = {};
        PlayerRunFixture::TearDown();
    }

    // Stands still at `x`, `framesAhead` frames of the player's running ahead of it.
    game::PedestrianScript* Place(const float x, const float framesAhead, int specialType = 0) {
        const glm::vec3 here = player->transform().position();
        const float z = here.z + framesAhead * player->targetSpeed();
        engine::GameObject* object =
            engine::Instantiate(game::PEDESTRIAN_TEMPLATE, glm::vec3(x, 0.0f, z));
        EXPECT_NE(object, nullptr);
        auto* ped = object->GetComponent<game::PedestrianScript>();
        ped->specialType = specialType;
        player->AddPed(*ped);
        placed.emplace_back(ped);
        return ped;
    }

    void MoveSideways(game::PedestrianScript& ped, const float x) {
        glm::vec3 position = ped.transform().position();
        position.x = x;
        ped.transform().SetPosition(position);
    }

    void Step() {
        Frames(1);
        for (const auto& ped : placed) {
            if (ped && ped->once &&
                std::find(fallen.begin(), fallen.end(), ped.Get()) == fallen.end()) {
                fallen.push_back(ped.Get());
            }
        }
    }

    bool Fell(const game::PedestrianScript* ped) const {
        return std::find(fallen.begin(), fallen.end(), ped) != fallen.end();
    }

    // Steps until `count` falls happened or the timeout; the frames it took.
    int FramesUntilFalls(const size_t count, const int timeout = IMPACT_TIMEOUT_FRAMES) {
        int frames = 0;
        while (fallen.size() < count && frames < timeout) {
            Step();
            ++frames;
        }
        return frames;
    }

    bool InCandidates(const game::PedestrianScript* ped) const {
        return std::any_of(player->peds.begin(), player->peds.end(),
                           [ped](const auto& candidate) { return candidate.Get() == ped; });
    }

    engine::Collider& Contact(const std::string& tag) {
        engine::GameObject* object = world.CreateGameObject(tag);
        object->tag = tag;
        auto* collider =
            object->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
        return *collider;
    }

    // A contact during the next frame.
    engine::Collider& Touch(const std::string& tag) {
        engine::Collider& collider = Contact(tag);
        auto* toucher = collider.gameObject().AddComponent<TouchOnUpdate>();
        toucher->player = player;
        toucher->collider = &collider;
        Frames(1);
        return collider;
    }

    std::vector<engine::Ref<game::PedestrianScript>> placed;
    std::vector<game::PedestrianScript*> fallen;
    int slapsStarted = 0;
    int deaths = 0;
};

} // namespace slap_test
