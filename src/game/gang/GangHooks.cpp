/*
 * Connects the gang to the player and the pedestrians by filling their callback slots, so Install
 * must run before those callbacks are needed. Claim reserves an ally for one caller, the position
 * callback reads where it stands, and KnockDown kills it and throws its body.
 */
#include "game/gang/GangHooks.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/Puppet.h"
#include "game/feedback/FX.h"
#include "game/gang/GangAllyScript.h"
#include "game/gang/GangFormation.h"
#include "game/gang/GangTuning.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"

namespace game {

namespace {

void AlliesNarutoRun(PlayerScript& player, const bool on) {
    for (const engine::Ref<GangAllyScript>& ally : player.activeAllies) {
        if (ally && ally->anim) {
            ally->anim->SetBool("narutoRun", on);
        }
    }
}

bool Claim(GangAllyScript& ally, const glm::vec3 from, const float reach) {
    // The distance must be strictly less than the reach. Once locked, an ally is refused to later
    // callers, so two chasers cannot claim the same one.
    if (ally.locked || ally.dead || ally.vacant ||
        glm::distance(ally.transform().position(), from) >= reach) {
        return false;
    }
    ally.locked = true;
    return true;
}

void KnockDown(GangAllyScript& ally, const glm::vec3 direction) {
    // An ally can die of something else after being claimed, and must not die twice.
    if (ally.dead) {
        return;
    }
    // The puppet is optional; the death and the throw below happen without it too.
    if (ally.puppet) {
        if (ally.mainRigidBodies.size() > 1 && ally.mainRigidBodies[1]) {
            FX::Play(&FX::slap1, ally.mainRigidBodies[1]->transform().position());
        }
        ally.puppet->gameObject().SetActive(true);
        ally.puppet->Kill();
    }
    ally.Die(0);
    ally.PuppetFlyTranslator(direction, GangTuning::LEAP_THROW_SPEED, 0.0f);
}

} // namespace

void GangHooks::Install() {
    PlayerScript::hooks.spawnGang = GangFormation::SpawnGang;
    PlayerScript::actions.alliesNarutoRun = AlliesNarutoRun;
    PedestrianScript::allyTargets.claim = Claim;
    PedestrianScript::allyTargets.position = [](GangAllyScript& ally) {
        return ally.transform().position();
    };
    PedestrianScript::allyTargets.knockDown = KnockDown;
}

} // namespace game
