/*
 * Plays out the pick-up of a key and reports it for the current level. Awake fills the
 * pedestrian's CollectKey hook, which leads from the carried key object to DoCollect; `_collected`
 * makes later calls do nothing.
 */
#include "game/street/KeyCollectable.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/GCM.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundManager.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"
#include "game/street/StreetContext.h"

namespace game {

void KeyCollectable::Awake() {
    InteractableElement::Awake();
    // The hook is static and shared, so each key's Awake sets it again. It captures no key and
    // finds the right one from the object passed in, so it stays valid after this key is gone.
    PedestrianScript::CollectKey = [](engine::GameObject& key) {
        if (auto* collectable = key.GetComponentInChildren<KeyCollectable>(true)) {
            collectable->DoCollect();
        }
    };
}

void KeyCollectable::Start() {
    if (ParticleGlow) {
        ParticleGlow->SetActive(true);
    }
}

void KeyCollectable::OnDisable() {
    if (ParticleGetKey) {
        ParticleGetKey->SetActive(false);
    }
}

void KeyCollectable::DoCollect() {
    if (_collected) {
        return;
    }
    if (Haptics::Instance != nullptr) {
        Haptics::Instance->HapticVibrate(1);
    }
    // The sound plays where the player is, and at the key only when there is no player.
    const PlayerScript* const player = StreetContext::Player();
    SoundManager::PlaySfx(CollectSound, player != nullptr ? player->transform().position()
                                                          : transform().position());
    if (ParticleGlow) {
        ParticleGlow->SetActive(false);
    }
    if (ParticleGetKey) {
        ParticleGetKey->SetActive(true);
    }
    if (Collider) {
        Collider->SetEnabled(false);
    }
    if (keyCollected) {
        keyCollected(GCM::cl());
    }
    if (Anim) {
        Anim->SetTrigger(COLLECT_TRIGGER);
    }
    _collected = true;
}

} // namespace game
