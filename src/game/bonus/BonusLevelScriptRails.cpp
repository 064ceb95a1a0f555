#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routine.h"
#include "game/bonus/BonusLevelScript.h"
#include "game/bonus/BonusLevelTuning.h"
#include "game/core/GCM.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/VaseScript.h"

#include <algorithm>
#include <cmath>

// The bonus course while it is played: the vases smashed from the rails and the rail that
// holds the player to its width.
namespace game {

namespace tuning = BonusLevelTuning;

bool BonusLevelScript::Active() const {
    const PlayerScript* const player = PlayerScript::Instance;
    return GCM::Instance != nullptr && GCM::Instance->bonusMode && player != nullptr &&
           !player->dead && !player->crossedLine;
}

void BonusLevelScript::Update() {
    if (!Active()) {
        return;
    }
    PlayerScript& player = *PlayerScript::Instance;
    SmashNextVase(player);
    TrackRail(player);
}

void BonusLevelScript::SmashNextVase(PlayerScript& player) {
    const glm::vec3 here = player.transform().position();
    for (auto it = vases.begin(); it != vases.end(); ++it) {
        VaseScript* const vase = it->Get();
        if (vase == nullptr) {
            vases.erase(it);
            return;
        }
        const glm::vec3 there = vase->transform().position();
        if (there.z - here.z >= tuning::VASE_LOOK_AHEAD) {
            continue;
        }
        const float dx = there.x - here.x;
        if (std::abs(dx) < tuning::VASE_REACH && onRail) {
            player.StartRoutine(player.HitNotPedestrian(dx > 0.0f ? 1 : 0));
            StartRoutine(CheckAfter(*it));
            vases.erase(it);
            return;
        }
        if (here.z + tuning::VASE_PASSED_MARGIN > there.z) {
            vases.erase(it);
            return;
        }
    }
}

engine::Routine BonusLevelScript::CheckAfter(engine::Ref<VaseScript> vase) {
    co_await engine::WaitForSeconds(tuning::VASE_CHECK_DELAY);
    const PlayerScript* const player = PlayerScript::Instance;
    if (!vase || player == nullptr) {
        co_return;
    }
    const float dx = vase->transform().position().x - player->transform().position().x;
    if (std::abs(dx) < tuning::VASE_REACH) {
        const bool wasWhole = vase->whole();
        vase->Break();
        if (wasWhole && !vase->whole()) {
            ++vasesSmashed;
        }
    }
}

void BonusLevelScript::RideSurface(PlayerScript& player, const float surfaceY) {
    // A jump carries the player itself, and lands it on a rail when one is below.
    if (player.jumping) {
        return;
    }
    glm::vec3 position = player.transform().position();
    if (position.y != surfaceY) {
        position.y = surfaceY;
        player.transform().SetPosition(position);
    }
}

void BonusLevelScript::TrackRail(PlayerScript& player) {
    const std::uint32_t mask = GCM::Instance != nullptr && GCM::Instance->defaultLayer != 0
                                   ? GCM::Instance->defaultLayer
                                   : engine::LayerMask::DefaultRaycastLayers;
    // From above a rail's top even on the street: a player steered sideways in under a deck
    // is put on it instead of running on out of sight below it.
    const float lift = std::max(railHeight, 0.0f) + tuning::RAIL_RAY_LIFT;
    const glm::vec3 origin = player.transform().position() + glm::vec3(0.0f, lift, 0.0f);
    // Coins and vases are triggers; only solid ground can carry the player.
    const bool hit = engine::Physics::Raycast(
        origin, {0.0f, -1.0f, 0.0f}, lift - tuning::RAIL_RAY_LIFT + tuning::RAIL_RAY_LENGTH, mask,
        railHit, false);
    if (hit && railHit.collider != nullptr && railHit.collider->gameObject().CompareTag("rail")) {
        const engine::Transform& rail = railHit.collider->transform();
        const float half = rail.lossyScale().x / 2.0f - tuning::EDGE_MARGIN;
        onRail = true;
        player.restraint = {rail.position().x - half, rail.position().x + half};
        RideSurface(player, railHit.point.y);
        return;
    }
    onRail = false;
    RideSurface(player, 0.0f);
    const float width = LevelScript::Instance != nullptr ? LevelScript::Instance->width : 0.0f;
    if (width > 2.0f * tuning::EDGE_MARGIN) {
        const float half = width / 2.0f - tuning::EDGE_MARGIN;
        player.restraint = {-half, half};
    }
}

} // namespace game
