/*
 * Seats allies in the formation and hands the player's slap candidates to the front ones; an
 * ally's index in allySpots is the place number it joins with.
 */
#include "game/gang/AllySpot.h"
#include "game/gang/GangAllyScript.h"
#include "game/gang/GangTuning.h"
#include "game/player/PlayerScript.h"

#include <algorithm>

// The player's side of its gang: the places of the formation and who holds them.
namespace game {

void PlayerScript::AddAlly(GangAllyScript& ally) {
    const auto free =
        std::find_if(allySpots.begin(), allySpots.end(), [](const std::shared_ptr<AllySpot>& spot) {
            return spot && !spot->gangAllyScript;
        });
    if (free == allySpots.end()) {
        return;
    }
    (*free)->gangAllyScript = &ally;
    ally.Join(static_cast<int>(free - allySpots.begin()));
}

void PlayerScript::ShareFinishVictims() {
    // Taking the smaller count keeps a formation shorter than FINISH_SLOTS from being read past
    // its end; empty places are skipped.
    const size_t front = std::min(allySpots.size(), static_cast<size_t>(GangTuning::FINISH_SLOTS));
    for (size_t i = 0; i < front; ++i) {
        if (GangAllyScript* const ally =
                allySpots[i] ? allySpots[i]->gangAllyScript.Get() : nullptr) {
            ally->peds = peds;
        }
    }
}

} // namespace game
