/*
 * Shatters a vase by letting its kinematic pieces go, with a sound, a rising reward text, the
 * payment and a vibration. No flag records the break: the first piece's kinematic state does, so
 * releasing it makes later Break calls return early. The push follows one frame later in
 * ScatterNextFrame.
 */
#include "game/street/VaseScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Extensions.h"
#include "game/core/GCM.h"
#include "game/core/MF.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/hud/PlusPointScript.h"
#include "game/street/HazardTuning.h"

#include <string>

namespace game {

void VaseScript::FindPieces() {
    // Fills the list once; Break calls this too, so a vase hit before its Start still has its
    // pieces.
    if (!rbs.empty()) {
        return;
    }
    for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
        rbs.emplace_back(body);
    }
}

void VaseScript::Start() {
    FindPieces();
}

bool VaseScript::whole() const {
    // With no pieces, or with the first one gone, the vase counts as not whole, so Break neither
    // pays nor plays anything.
    return !rbs.empty() && rbs.front() && rbs.front()->isKinematic();
}

void VaseScript::Break() {
    FindPieces();
    if (!whole()) {
        return;
    }
    if (FX::Instance != nullptr && !FX::Instance->shatters.empty()) {
        FX::Instance->mainSource.Play(Extensions::GetRandom(FX::Instance->shatters));
    }
    if (PlusPointScript::Instance != nullptr) {
        PlusPointScript::Instance->PlayRiseString(
            transform().position(), "+" + std::to_string(VASE_REWARD), VASE_RISE_HEIGHT);
    }
    if (GCM::Instance != nullptr) {
        GCM::Instance->earned += VASE_REWARD;
    }
    if (Haptics::Instance != nullptr) {
        Haptics::Instance->HapticVibrate(1);
    }
    for (const engine::Ref<engine::Rigidbody>& piece : rbs) {
        if (!piece) {
            continue;
        }
        piece->SetKinematic(false);
        if (auto* collider = piece->gameObject().GetComponent<engine::Collider>()) {
            collider->SetEnabled(true);
        }
    }
    StartRoutine(ScatterNextFrame());
}

engine::Routine VaseScript::ScatterNextFrame() {
    co_await engine::NextFrame();
    for (const engine::Ref<engine::Rigidbody>& piece : rbs) {
        if (piece) {
            // Scaling the impulse by mass gives heavy and light pieces the same range of speeds:
            // at a draw of 3, a 2 kg piece gets an impulse of 6 and leaves at 3. The draw is made
            // per piece, so they spread apart.
            piece->AddForce(glm::vec3(0.0f, 0.0f, 1.0f) * piece->mass() *
                                MF::RangeF(VASE_PUSH_MIN, VASE_PUSH_MAX),
                            engine::ForceMode::Impulse);
        }
    }
}

} // namespace game
