/*
 * Gives level building its access to the player: it spawns one from a template and passes
 * pedestrians on to the live instance. With no live player, adding does nothing.
 */
#include "game/level/LevelPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"

#include <spdlog/spdlog.h>

namespace game {

PlayerScript* LevelPlayer::Spawn(const std::string& playerTemplate, const glm::vec3 position) {
    engine::GameObject* object = engine::Instantiate(playerTemplate, position);
    if (object == nullptr) {
        return nullptr;
    }
    PlayerScript* player = object->GetComponent<PlayerScript>();
    if (player == nullptr) {
        spdlog::error("LevelScript: template '{}' holds no player", playerTemplate);
    }
    return player;
}

PlayerScript* LevelPlayer::Current() {
    return PlayerScript::Instance;
}

LevelPlayer::PedList LevelPlayer::Peds() {
    // The list is returned by value, so a caller can walk it while the player's own list changes.
    return PlayerScript::Instance != nullptr ? PlayerScript::Instance->peds : PedList{};
}

void LevelPlayer::AddPed(PedestrianScript& ped) {
    if (PlayerScript::Instance != nullptr) {
        PlayerScript::Instance->AddPed(ped);
    }
}

} // namespace game
