/*
 * Spins a coin and, when the player touches it, plays a sound and particles while the mesh
 * shrinks, then destroys the coin. FindParts fills the references, and the particle object being
 * active marks a coin as taken.
 */
#include "game/street/CoinScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GCM.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/street/HazardTuning.h"

#include <glm/glm.hpp>

namespace game {

// Relies on child order: the mesh is child 0 and the particles are child 1. References already set
// are kept.
void CoinScript::FindParts() {
    if (!myCol) {
        myCol = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    }
    if (!meshT && transform().childCount() > 0) {
        meshT = engine::Ref<engine::Transform>(transform().GetChild(0));
    }
    if (!coinFx && transform().childCount() > 1) {
        coinFx = engine::Ref<engine::ParticleSystem>(
            transform().GetChild(1)->gameObject().GetComponent<engine::ParticleSystem>());
    }
}

void CoinScript::Start() {
    FindParts();
}

void CoinScript::Update() {
    if (meshT) {
        meshT->Rotate(glm::vec3(0.0f, 1.0f, 0.0f), COIN_SPIN_DEGREES * GCM::sfm);
    }
}

void CoinScript::OnTriggerEnter(engine::Collider& other) {
    // Repeated here so that a contact arriving before Start still finds its parts.
    FindParts();
    // The root's tag decides, so a collider on any limb of the player counts.
    if (!other.transform().root().gameObject().CompareTag("Player")) {
        return;
    }
    if (coinFx && coinFx->gameObject().activeSelf()) {
        return;
    }
    if (myCol) {
        myCol->SetEnabled(false);
    }
    if (FX::Instance != nullptr && FX::Instance->smallCoinCollect) {
        FX::Instance->mainSource.Play(FX::Instance->smallCoinCollect);
    }
    StartRoutine(Collect());
}

engine::Routine CoinScript::Collect() {
    if (Haptics::Instance != nullptr) {
        Haptics::Instance->HapticVibrate(1);
    }
    if (coinFx) {
        coinFx->gameObject().SetActive(true);
        coinFx->Play();
    }
    while (true) {
        co_await engine::NextFrame();
        // The particles set the coin's lifetime; without them it goes on the next frame.
        if (!coinFx || !coinFx->IsAlive()) {
            engine::Destroy(&gameObject());
            co_return;
        }
        if (meshT) {
            // Shrinks by a share of what is left: with a factor of 0.1, a scale of 1 becomes 0.9,
            // then 0.81.
            const float shrunk = glm::mix(meshT->localScale().x, 0.0f, GCM::sfm * COIN_SHRINK_RATE);
            meshT->SetLocalScale(glm::vec3(shrunk));
        }
    }
}

} // namespace game
