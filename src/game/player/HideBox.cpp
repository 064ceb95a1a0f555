/*
 * Lets the player hide in a box and plays the effects around it. A trigger contact passes the box
 * to PlayerScript::EnterInTheBox, while the enter and exit effects switch the configured objects,
 * close the lid or free the obstacle, and play sounds. The animator, obstacle, particles and
 * renderer are optional.
 */
#include "game/player/HideBox.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/feedback/SoundManager.h"
#include "game/player/PlayerScript.h"

namespace game {

namespace {

constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 90.0f;
constexpr float ENTER_SHAKE_SECONDS = 1.0f;
constexpr float ENTER_SHAKE_STRENGTH = 15.0f;

} // namespace

bool HideBox::BoxIsOpen() const {
    return !m_Animator || m_Animator->GetBool(m_AnimatorOpenCloseParameterName);
}

void HideBox::SetBoxIsOpen(const bool open) {
    if (m_Animator) {
        m_Animator->SetBool(m_AnimatorOpenCloseParameterName, open);
    }
}

void HideBox::ShakeTheBox(const float duration, const float strength) {
    if (m_CheckParticles) {
        m_CheckParticles->Play();
    }
    if (m_Renderer) {
        // A shake over a shake would drift the box; the old one snaps to its end first.
        engine::Tween::Complete(*m_Renderer, false);
        engine::Tween::ShakeRotation(*m_Renderer, duration, strength, SHAKE_VIBRATO,
                                     SHAKE_RANDOMNESS, true);
    }
    PlayHere(m_OnCheckSound);
}

// Two sounds start here: the check sound inside ShakeTheBox, then the enter sound.
void HideBox::OnEnterEffect() {
    Apply(m_ObjectsOnEnterInTheBox);
    SetBoxIsOpen(false);
    ShakeTheBox(ENTER_SHAKE_SECONDS, ENTER_SHAKE_STRENGTH);
    PlayHere(m_OnEnterSound);
}

// Leaves the lid's animator bool as it is; a caller that wants the box open has to call
// SetBoxIsOpen.
void HideBox::OnExitEffect() {
    Apply(m_ObjectsOnExitTheBox);
    if (m_NavMeshObstacle) {
        m_NavMeshObstacle->SetEnabled(false);
    }
    PlayHere(m_OnExitSound);
}

void HideBox::OnTriggerEnter(engine::Collider& other) {
    PlayerScript* const player = other.gameObject().GetComponent<PlayerScript>();
    // Turns away objects without a PlayerScript, a player that is not the current Instance, and a
    // dead one.
    if (player == nullptr || player != PlayerScript::Instance || player->dead) {
        return;
    }
    if (m_BoxCollider) {
        // Switched off before the player is sent in, so that this collider causes no second entry.
        // Nothing in this class switches it on again.
        m_BoxCollider->SetEnabled(false);
    }
    player->EnterInTheBox(*this);
}

// Runs in list order, so if an object is listed twice the later entry wins.
void HideBox::Apply(const std::vector<SceneObjectAction>& actions) {
    for (const SceneObjectAction& action : actions) {
        if (action._Object) {
            action._Object->SetActive(action._IsEnable);
        }
    }
}

void HideBox::PlayHere(const SoundInfo& sound) const {
    SoundManager::PlaySfx(sound, transform().position());
}

} // namespace game
