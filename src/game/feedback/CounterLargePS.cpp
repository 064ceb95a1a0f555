/*
 * Replays the children of a parent in rotation, each moved to the requested spot first.
 */
#include "game/feedback/CounterLargePS.h"

#include "engine/core/GameObject.h"

#include <spdlog/spdlog.h>

namespace game {

void CounterLargePS::Play(glm::vec3 pos) {
    if (!parent || parent->childCount() == 0) {
        spdlog::warn("effect pool has no effects to play");
        return;
    }
    if (counter < 0 || counter >= parent->childCount()) {
        counter = 0;
    }
    engine::GameObject& effect = parent->GetChild(counter)->gameObject();
    effect.transform().SetPosition(pos);
    // Activating an object that is already active changes nothing, so a copy still showing is
    // switched off first to make it start again.
    if (effect.activeSelf()) {
        effect.SetActive(false);
    }
    effect.SetActive(true);
    counter = counter + 1 < parent->childCount() ? counter + 1 : 0;
}

} // namespace game
