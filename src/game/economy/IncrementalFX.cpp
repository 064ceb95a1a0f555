/*
 * Plays the particles on its upgrade's level-up event and unsubscribes when destroyed, because the
 * shared config outlives the scene and would otherwise call a destroyed object.
 */
#include "game/economy/IncrementalFX.h"

#include "engine/render/ParticleSystem.h"
#include "game/economy/IncrementalConfig.h"

namespace game {

void IncrementalFX::PlayFX() {
    if (engine::ParticleSystem* particles = FX.Get()) {
        particles->Play();
    }
}

void IncrementalFX::Awake() {
    if (Config) {
        levelUpSubscription_ = Config->OnLevelUp.Subscribe([this] { PlayFX(); });
    }
}

void IncrementalFX::OnDestroy() {
    if (Config && levelUpSubscription_) {
        Config->OnLevelUp.Unsubscribe(levelUpSubscription_);
    }
}

} // namespace game
