/*
 * Polls the object's particle system once a frame and deactivates the object when the system is
 * gone or no longer alive. Every OnEnable starts a new wait, so a reused object is watched again.
 */
#include "game/feedback/ParticleDisabler.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <spdlog/spdlog.h>

namespace game {

void ParticleDisabler::Awake() {
    if (auto* system = GetComponent<engine::ParticleSystem>()) {
        particles_.emplace(*system);
    } else {
        spdlog::warn("'{}' has no particle system to wait for; it is never disabled",
                     gameObject().name);
    }
}

void ParticleDisabler::OnEnable() {
    if (particles_) {
        StartRoutine(DisableWhenFinished());
    }
}

engine::Routine ParticleDisabler::DisableWhenFinished() {
    while (true) {
        // Waiting comes before the first check, so the object is not switched off in the very step
        // that enabled it.
        co_await engine::NextFrame();
        if (!particles_->present() || !particles_->particleSystem->IsAlive()) {
            break;
        }
    }
    gameObject().SetActive(false);
}

} // namespace game
