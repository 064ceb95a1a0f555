/*
 * Takes the player from a fatal hit to the screen that follows. DieOf records the cause and calls
 * the actions.die hook, which InstallEndHooks points at Die unless it is already set. Die then
 * marks the player dead, starts the fall and lets ChooseAfterDeath pick a level skip, a revive or
 * the fail screen.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ragdoll/Puppet.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/feedback/FX.h"
#include "game/player/PlayerScript.h"
#include "game/sdk/Kelvari.h"

#include <spdlog/spdlog.h>

namespace game {

void PlayerScript::InstallEndHooks() {
    // A hook a test or another owner already set is kept.
    if (!actions.die) {
        actions.die = [](PlayerScript& player, const bool puppetKill) { player.Die(puppetKill); };
    }
    if (!hooks.crossedLine) {
        hooks.crossedLine = [] {
            if (Instance != nullptr) {
                Instance->CrossedLine();
            }
        };
    }
}

void PlayerScript::Die(const bool puppetKill) {
    if (dead || jumping) {
        return;
    }
    OnPlayerDeath.Invoke();
    FX::PlayRun(0);
    dead = true;
    // A puppet kill without a puppet falls back to the die animation.
    if (puppetKill && puppet) {
        puppet->gameObject().SetActive(true);
        puppet->Kill();
    } else if (anim) {
        anim->SetTrigger("die");
    }
    // The choice reads the win streak as it stood before this death, so it has to run ahead of
    // GCM::OnDeath.
    ChooseAfterDeath();
    GCM::OnDeath();
}

void PlayerScript::DieOf(const char* cause, const bool puppetKill) {
    // Only what can kill names itself: not a hit on the dead, nor one in a jump.
    if (!dead && !jumping) {
        causeOfDeath = cause;
    }
    if (actions.die) {
        actions.die(*this, puppetKill);
    }
}

void PlayerScript::ChooseAfterDeath() {
    const ABTestRemoteConfig& flags = RemoteConfigsLoader::ABTestRemoteConfig;
    const bool rewardedVideo = Kelvari::IsRewardedVideoAvailable();
    // The streak still holds the result before this death.
    const bool lostBoss =
        GCM::Instance != nullptr && GCM::Instance->bossMode && GCM::currentWinStreak() < 0;
    // With a streak of -1 in boss mode, BossLevelSkipFS is enough for the skip countdown, while
    // BossLevel also needs a rewarded video. A streak of 0 goes on to the revive offer.
    if (lostBoss && (flags.BossLevelSkipFS || (flags.BossLevel && rewardedVideo)) &&
        endHooks.startSkipLevelCountdown) {
        endHooks.startSkipLevelCountdown();
        return;
    }
    const bool reviveOffered =
        !revivedPlayer && rewardedVideo && GCM::cl() >= 1 && endHooks.startReviveCountdown;
    if (reviveOffered) {
        endHooks.startReviveCountdown();
        return;
    }
    if (CanvasScript::Instance == nullptr) {
        spdlog::warn("player died with no screens in the scene; no fail screen follows");
        return;
    }
    CanvasScript::Instance->LateAppearance(false, FAIL_SCREEN_DELAY);
}

} // namespace game
