#pragma once

#include "content/scenes/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/core/GeneralScript.h"
#include "game/gang/AllySpot.h"
#include "game/gang/GangAllyScript.h"
#include "game/screens/LiveLevel.h"

#include <algorithm>
#include <vector>

namespace gang_test {

// A gang level as the program plays it: the gang-mode request is set, then the main scene
// loads again and takes it.
class GangLevel : public screens_test::LiveLevel {
protected:
    void OpenGangLevel(const int level = 1) {
        OpenFromLoadingScene(level);
        ASSERT_NE(game::GeneralScript::Instance, nullptr);
        game::GeneralScript::Instance->loadGangMode = true;
        engine::SceneManager::LoadScene(content::MAIN_SCENE);
        world.StepFixed(7);
        ASSERT_NE(game::GCM::Instance, nullptr);
        ASSERT_TRUE(game::GCM::Instance->gangMode);
        ASSERT_NE(game::PlayerScript::Instance, nullptr);
    }

    static game::PlayerScript& Player() { return *game::PlayerScript::Instance; }

    // The ally in formation place `index`, or null.
    static game::GangAllyScript* InSpot(const size_t index) {
        const auto& spots = Player().allySpots;
        return index < spots.size() && spots[index] ? spots[index]->gangAllyScript.Get() : nullptr;
    }

    std::vector<game::GangAllyScript*> WaitingAllies() {
        std::vector<game::GangAllyScript*> waiting;
        for (engine::GameObject* object : world.FindGameObjectsWithTag("ally")) {
            auto* ally = object->GetComponent<game::GangAllyScript>();
            if (ally != nullptr && ally->vacant && !ally->dead) {
                waiting.push_back(ally);
            }
        }
        return waiting;
    }

    // A fresh waiting ally from the level's template, at `at`.
    game::GangAllyScript& MakeAlly(const glm::vec3 at) {
        engine::GameObject* object =
            engine::Instantiate(game::LevelScript::Instance->allyPrefab, at);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<game::GangAllyScript>();
    }
};

} // namespace gang_test
