/*
 * Switches off a pad that lies too close to the finish and scrolls the texture of one that stays.
 */
#include "game/street/BoosterScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GCM.h"
#include "game/level/LevelScript.h"
#include "game/street/HazardTuning.h"

namespace game {

bool BoosterScript::KeepsPad(const float z, const float finishZ, const bool bossMode) {
    const float clearance = bossMode ? BOOSTER_FINISH_CLEARANCE_BOSS : BOOSTER_FINISH_CLEARANCE;
    // The limit itself still counts as far enough: with a finish at 100 and a clearance of 20, a
    // pad at 80 stays and one at 81 goes.
    return z <= finishZ - clearance;
}

void BoosterScript::Start() {
    // Without a level there is no finish to measure from, so the pad stays.
    if (LevelScript::Instance != nullptr) {
        const bool boss = GCM::Instance != nullptr && GCM::Instance->bossMode;
        if (!KeepsPad(transform().position().z, LevelScript::Instance->finishZ, boss)) {
            gameObject().SetActive(false);
            return;
        }
    }
    if (auto* renderer = GetComponentInChildren<engine::MeshRenderer>()) {
        mat = &renderer->material();
    }
}

void BoosterScript::Update() {
    offsetY += BOOSTER_SCROLL * GCM::sfm;
    if (mat != nullptr) {
        mat->SetTextureOffset("_MainTex", {0.0f, offsetY});
    }
}

} // namespace game
