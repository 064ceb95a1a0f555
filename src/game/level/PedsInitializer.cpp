/*
 * Start gives this component to InitializePed on the level singleton, and without one it logs a
 * warning and stops there.
 */
#include "game/level/PedsInitializer.h"

#include "game/level/LevelScript.h"

#include <spdlog/spdlog.h>

namespace game {

void PedsInitializer::Start() {
    if (LevelScript::Instance == nullptr) {
        spdlog::warn("PedsInitializer on '{}': no level to hand the pedestrian to",
                     gameObject().name);
        return;
    }
    LevelScript::Instance->InitializePed(*this);
}

} // namespace game
