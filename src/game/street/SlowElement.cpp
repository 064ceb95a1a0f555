/*
 * Handles the crate's two contacts, each ending in BreakAt where the one who hit it stands; a
 * crate already broken ignores both.
 */
#include "game/street/SlowElement.h"

#include "engine/core/Transform.h"
#include "game/player/PlayerScript.h"
#include "game/street/HazardTuning.h"
#include "game/street/PedestrianScript.h"

namespace game {

void SlowElement::OnPlayerEntered(PlayerScript& player) {
    if (broken()) {
        return;
    }
    player.StartRoutine(player.DoSlow(SLOW_CRATE_SECONDS));
    BreakAt(player.transform().position());
}

void SlowElement::OnPedEntered(PedestrianScript& ped) {
    if (broken()) {
        return;
    }
    // A pedestrian already dead still breaks the crate.
    if (!ped.dead) {
        ped.Die(false);
    }
    BreakAt(ped.transform().position());
}

} // namespace game
