/*
 * Places obstacles at the section's running position, level_.z. MakeSpringGlove leaves that
 * position where it is, while MakeJumpRamp moves it on in two steps and calls MakeWall or
 * MakePoliceLine in between, so both of those read a z that already lies past the ramp. A missing
 * prefab skips its own objects, yet the ramp's steps forward still happen.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GeneralScript.h"
#include "game/core/MF.h"
#include "game/level/LevelScript.h"
#include "game/level/NewObstaclesGenerationScript.h"
#include "game/level/ObstacleSpawner.h"
#include "game/level/ObstacleTuning.h"
#include "game/street/CopScript.h"
#include "game/street/PedBehaviourType.h"
#include "game/street/PedVisualType.h"
#include "game/street/PedestrianScript.h"

#include <glm/gtc/quaternion.hpp>

// The spring gloves and the jump ramps of an obstacle section, with what stands behind a ramp.
namespace game {

namespace {

glm::quat Yaw(const float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

} // namespace

void ObstacleSpawner::MakeSpringGlove(const bool green) {
    if (level_.springGlovePrefab.empty()) {
        return;
    }
    const float yaw = engine::Random::Range(0, 2) == 0 ? 90.0f : -90.0f;
    engine::GameObject* glove =
        Place(level_.springGlovePrefab, glm::vec3(0.0f, 0.0f, level_.z), Yaw(yaw));
    // The button is looked up by index, so the glove needs at least three children; with fewer it
    // stays as placed.
    if (glove == nullptr || glove->transform().childCount() <= GLOVE_BUTTON_CHILD) {
        return;
    }
    engine::Transform& button = *glove->transform().GetChild(GLOVE_BUTTON_CHILD);
    glm::vec3 position = button.position();
    if (engine::Random::Range(0, 2) == 0) {
        position.x = level_.RandomXPos();
    }
    // Green buttons land 2.7 to 5 past the glove and red ones up to 2 short of it. With level_.z
    // at 100 that is 102.7 to 105 for green and 98 to 100 for red. The height stays the prefab's.
    position.z = level_.z + (green ? MF::RangeF(GREEN_BUTTON_MIN, GREEN_BUTTON_MAX)
                                   : MF::RangeF(RED_BUTTON_MIN, RED_BUTTON_MAX));
    button.SetPosition(position);
    if (!green && button.childCount() > 0 && GeneralScript::Instance != nullptr &&
        GeneralScript::Instance->redButtonMat) {
        if (auto* plate = button.GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>()) {
            plate->SetSharedMaterial(GeneralScript::Instance->redButtonMat);
        }
    }
}

void ObstacleSpawner::MakeJumpRamp() {
    if (!level_.rampPrefab.empty()) {
        const glm::vec3 at{level_.RandomXPos(), 0.0f, level_.z};
        if (engine::GameObject* ramp = Place(level_.rampPrefab, at, glm::quat(1, 0, 0, 0))) {
            ramp->transform().SetParent(&level_.transform());
        }
    }
    // With level_.z at 100 the ramp stands at 100, the wall or police line is laid out from 120,
    // and the section ends at 135.
    level_.z += RAMP_RUN;
    if (engine::Random::Range(0, 2) == 0) {
        MakeWall();
    } else {
        MakePoliceLine();
    }
    level_.z += RAMP_TAIL;
}

void ObstacleSpawner::MakeWall() {
    // Drawn once outside the loop, so the rows of one wall all pass the same barrier value.
    const int barrier = engine::Random::Range(0, 3);
    const int rows = engine::Random::Range(1, WALL_ROWS_MAX + 1);
    NewObstaclesGenerationScript* placer = level_.newObstaclesScript.Get();
    for (int row = 0; row < rows; ++row) {
        // Rows count back towards the ramp: from a level_.z of 120 they stand at 117, 112 and 107.
        const float rowZ = level_.z - WALL_FIRST_ROW - WALL_ROW_GAP * static_cast<float>(row);
        if (placer != nullptr) {
            placer->PlaceLargeBarrier(rowZ, 0, barrier);
        }
    }
}

void ObstacleSpawner::MakePoliceLine() {
    const int gender = engine::Random::Range(0, 2);
    if (level_.copPrefab.empty()) {
        return;
    }
    const float edge = level_.width / 2.0f - POLICE_LINE_MARGIN;
    const bool diverse = GeneralScript::Instance != nullptr && GeneralScript::Instance->diversity;
    for (int i = 0; i < POLICE_LINE_COPS; ++i) {
        // Dividing by one less than the count puts the first and last cop exactly on the two
        // edges. A width of 8 gives an edge of 3.5 and cops at -3.5, -2.5 and so on up to 3.5. The
        // count must stay above one, or this divides by zero.
        const float share = static_cast<float>(i) / static_cast<float>(POLICE_LINE_COPS - 1);
        const glm::vec3 at{glm::mix(-edge, edge, share), 0.0f, level_.z};
        engine::GameObject* object = engine::Instantiate(level_.copPrefab, at, Yaw(180.0f));
        if (object == nullptr) {
            continue;
        }
        auto* cop = object->GetComponent<CopScript>();
        if (cop != nullptr && diverse) {
            cop->gender = gender;
        }
        // Not one of the player's slap candidates: the line runs at the player instead.
        if (auto* ped = object->GetComponent<PedestrianScript>()) {
            ped->Set(static_cast<int>(PedBehaviourType::Idle), -1.0f,
                     static_cast<int>(PedVisualType::Man));
        }
        if (cop != nullptr) {
            cop->SetRunningCop();
        }
    }
}

} // namespace game
