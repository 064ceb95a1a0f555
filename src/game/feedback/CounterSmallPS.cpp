/*
 * Shows the listed effects in rotation at the requested spot, without switching off one that is
 * already active.
 */
#include "game/feedback/CounterSmallPS.h"

#include "engine/core/GameObject.h"

#include <spdlog/spdlog.h>

namespace game {

void CounterSmallPS::Play(glm::vec3 pos) {
    if (particles.empty()) {
        spdlog::warn("effect list is empty; nothing to play");
        return;
    }
    if (counter < 0 || counter >= static_cast<int>(particles.size())) {
        counter = 0;
    }
    engine::GameObject* effect = particles[counter].Get();
    // Advancing before the null check lets the next call get past a destroyed entry; the last
    // effect shown then stays as it was.
    counter = counter + 1 < static_cast<int>(particles.size()) ? counter + 1 : 0;
    if (effect == nullptr) {
        spdlog::warn("effect list holds an effect that no longer exists");
        return;
    }
    effect->transform().SetPosition(pos);
    effect->SetActive(true);
    lastPlayed_ = effect;
}

} // namespace game
