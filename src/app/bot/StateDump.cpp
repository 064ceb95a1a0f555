/*
 * Turns a request that may come from a signal handler into one line of text about the game. The
 * request only sets a flag; ordinary code takes the flag later and then builds the description,
 * because formatting and string allocation are not allowed inside a handler.
 */
#include "app/bot/StateDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/GamePhase.h"
#include "game/player/PlayerScript.h"
#include "game/sdk/Kelvari.h"

#include <csignal>
#include <fmt/format.h>

namespace app::bot {

namespace {

// A signal handler may write this type, and volatile keeps the polling code from reusing an old
// value.
volatile std::sig_atomic_t dumpRequested = 0;

std::string ShownPanels() {
    if (game::CanvasScript::Instance == nullptr) {
        return "no canvas";
    }
    std::string shown;
    // Direct children of the canvas are listed by their own active flag; nothing nested deeper is
    // named.
    for (const engine::Transform* child : game::CanvasScript::Instance->transform().children()) {
        if (child->gameObject().activeSelf()) {
            shown += shown.empty() ? "" : ",";
            shown += child->gameObject().name;
        }
    }
    return shown.empty() ? "none" : shown;
}

std::string PlayerState() {
    const game::PlayerScript* player = game::PlayerScript::Instance;
    if (player == nullptr) {
        return "none";
    }
    return fmt::format("dead {} hidden {} revived {} crossedLine {}", player->dead,
                       player->IsHidden(), player->revivedPlayer, player->crossedLine);
}

} // namespace

void RequestStateDump() {
    dumpRequested = 1;
}

bool TakeStateDumpRequest() {
    if (dumpRequested == 0) {
        return false;
    }
    // Clearing a single flag means several requests made before this point yield one dump.
    dumpRequested = 0;
    return true;
}

std::string DescribeState(const engine::World& world, const std::string_view lastTap) {
    using game::GamePhase;
    return fmt::format("scene '{}', menu {} in game {} complete {} fail {}, paused {}, playing {}, "
                       "advert showing {}, player {}, panels shown [{}], last tap '{}'",
                       world.activeSceneName(), GamePhase::Menu(), GamePhase::InGame(),
                       GamePhase::Complete(), GamePhase::Fail(), GamePhase::IsPaused(),
                       game::GCM::Playing, game::Kelvari::IsAdvertShowing(), PlayerState(),
                       ShownPanels(), lastTap);
}

} // namespace app::bot
