/*
 * Wraps the player and level singletons in null checks and looks them up anew on each call, so
 * callers needn't track when either comes or goes.
 */
#include "game/street/StreetContext.h"

#include "engine/core/Transform.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"

namespace game {

PlayerScript* StreetContext::Player() {
    return PlayerScript::Instance;
}

float StreetContext::PlayerSpeed() {
    return PlayerScript::Instance != nullptr ? PlayerScript::Instance->speed : 0.0f;
}

// On false, z is left untouched, so a caller's starting value stands.
bool StreetContext::PlayerZ(float& z) {
    if (PlayerScript::Instance == nullptr) {
        return false;
    }
    z = PlayerScript::Instance->transform().position().z;
    return true;
}

bool StreetContext::StreetLength(float& length) {
    if (LevelScript::Instance == nullptr) {
        return false;
    }
    length = LevelScript::Instance->length;
    return true;
}

void StreetContext::CountPedestrian() {
    if (LevelScript::Instance != nullptr) {
        ++LevelScript::Instance->totalPedCount;
    }
}

// The member pointer lets one function serve any string field of LevelScript; an empty name counts
// as none.
std::string StreetContext::LevelTemplate(std::string LevelScript::*field, const char* fallback) {
    if (LevelScript::Instance != nullptr && !(LevelScript::Instance->*field).empty()) {
        return LevelScript::Instance->*field;
    }
    return fallback;
}

} // namespace game
