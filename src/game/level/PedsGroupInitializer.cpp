/*
 * Start passes this component to the level's InitializePed; LevelScript::Instance must be set by
 * then, or only a warning is logged.
 */
#include "game/level/PedsGroupInitializer.h"

#include "game/level/LevelScript.h"

#include <spdlog/spdlog.h>

namespace game {

void PedsGroupInitializer::Start() {
    if (LevelScript::Instance == nullptr) {
        spdlog::warn("PedsGroupInitializer on '{}': no level to hand the group to",
                     gameObject().name);
        return;
    }
    LevelScript::Instance->InitializePed(*this);
}

} // namespace game
