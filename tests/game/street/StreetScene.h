/*
 * Builds a small street world for pedestrian tests. SetUp seeds the random state, registers the
 * content and templates, and publishes the player and level through static Instance pointers,
 * which TearDown clears. A test then adds the floor and navmesh if it needs them, creates
 * pedestrians through Spawn or Make, and advances time with Frames. The world is a member, so each
 * test gets a new one, while the Instance pointers and GCM::Playing are shared across tests.
 */
#pragma once

#include "content/ContentCatalogue.h"
#include "content/street/StreetTemplates.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "game/characters/CharacterBody.h"
#include "game/core/GCM.h"
#include "game/core/GeneralScript.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"
#include "game/street/StreetTemplates.h"

#include <gtest/gtest.h>

namespace street_test {

// A street 9 wide with a navmesh, a player standing at z = 0 and a level of `length`. The
// player and level objects stay inactive: they only answer what pedestrians ask of them.
struct StreetScene : ::testing::Test {
    static constexpr float STREET_LENGTH = 200.0f;
    static constexpr float PLAYER_SPEED = 0.15f;

    engine::World world;
    game::PlayerScript* player = nullptr;
    game::LevelScript* level = nullptr;
    game::GeneralScript* registry = nullptr;

    void SetUp() override {
        // The fixed seed starts each test from the same random state, whatever ran before it.
        engine::Random::InitState(7);
        // A fatal failure here leaves SetUp early; GoogleTest then skips the test body but still
        // calls TearDown.
        ASSERT_TRUE(game::InstallContentCatalogue(content::MakeContentCatalogue()));
        content::street::RegisterStreetTemplates();
        game::GCM::Playing = false;

        engine::GameObject* playerObject = world.CreateGameObject("Player");
        playerObject->SetActive(false);
        player = playerObject->AddComponent<game::PlayerScript>();
        player->speed = PLAYER_SPEED;
        game::PlayerScript::Instance = player;

        engine::GameObject* levelObject = world.CreateGameObject("Level");
        levelObject->SetActive(false);
        level = levelObject->AddComponent<game::LevelScript>();
        level->length = STREET_LENGTH;
        game::LevelScript::Instance = level;

        registry = world.CreateGameObject("Registry")->AddComponent<game::GeneralScript>();
    }

    void TearDown() override {
        // The world member outlives TearDown, so the static pointers are cleared before it goes
        // and can't leak into the next test.
        game::PlayerScript::Instance = nullptr;
        game::LevelScript::Instance = nullptr;
        game::GCM::Playing = false;
    }

    void BuildNavMesh() {
        engine::GameObject* floor = world.CreateGameObject("Floor");
        // The box is 1 high and centred at y = -0.5, so its top lies at y = 0. Centred at z = 100
        // with depth 220, it runs from z = -10 to 210, 10 past each end of the street.
        floor->transform().SetPosition({0.0f, -0.5f, STREET_LENGTH / 2.0f});
        floor->AddComponent<engine::BoxCollider>(glm::vec3(0.0f),
                                                 glm::vec3(9.0f, 1.0f, STREET_LENGTH + 20.0f));
        auto* surface = world.CreateGameObject("Surface")->AddComponent<engine::NavMeshSurface>();
        // A failure returns from this helper only, so the calling test carries on unless it checks
        // HasFatalFailure.
        ASSERT_TRUE(surface->BuildNavMesh());
    }

    game::PedestrianScript* Spawn(const char* templateName, glm::vec3 position) {
        engine::GameObject* object = engine::Instantiate(templateName, position);
        // ASSERT macros need a void function, so this records the failure and callers must handle
        // a null result.
        EXPECT_NE(object, nullptr) << templateName;
        return object != nullptr ? object->GetComponent<game::PedestrianScript>() : nullptr;
    }

    // Made and set as a spawner does it, then through its first frame.
    game::PedestrianScript* Make(glm::vec3 position, int type, float forward, int specialType,
                                 const char* templateName = game::PEDESTRIAN_TEMPLATE) {
        game::PedestrianScript* pedestrian = Spawn(templateName, position);
        if (pedestrian != nullptr) {
            pedestrian->Set(type, forward, specialType);
        }
        return pedestrian;
    }

    void EnableAgent(game::PedestrianScript& pedestrian) {
        pedestrian.GetComponent<engine::NavMeshAgent>()->SetEnabled(true);
    }

    void MovePlayerTo(float z) { player->transform().SetPosition({0.0f, 0.0f, z}); }

    void Frames(int count) { world.StepFixed(count); }

    static const game::BodyStylePointer& Style(game::PedestrianScript& ped) {
        return ped.smr->style();
    }
};

} // namespace street_test
