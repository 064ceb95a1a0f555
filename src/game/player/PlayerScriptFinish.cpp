/*
 * Runs the finish, from crossing the line to the last kick. CrossedLine acts once: it swaps the
 * pedestrian list, starts BonusStage and sets the side limits. BonusStage waits for the victims'
 * line, stops play and hands the final victim to ApproachAndKick, which walks the player up, plays
 * the kick and calls the puppetFly hook. Both routines change the global time scale, so each way
 * out has to put it back to 1. FinishAesthetics is a separate celebration.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/level/LevelScript.h"
#include "game/player/CamScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr float CONFETTI_SIDE = 3.0f;
constexpr float CONFETTI_HEIGHT = 1.0f;
constexpr float CONFETTI_AHEAD = 2.0f;
constexpr float PLATFORM_MARGIN = 0.5f;
constexpr float TURN_RATE = 0.2f;
constexpr float TAP_ENDING_TIME_SCALE = 0.45f;
constexpr float KICK_TIME_SCALE = 0.5f;
constexpr int KICK_LAYER = 2;
constexpr int BOSS_FINISH_EFFECT_CHILD = 3;
constexpr int LAST_KICK_HAPTIC = 3;
constexpr int CELEBRATION_VIBRATIONS = 5;

// Moves by step at most and stops at the target instead of overshooting: towards 10 with a step of
// 3, 0 becomes 3 and 9 becomes 10. The distance test also avoids a division by zero when both
// points are the same.
glm::vec3 MoveTowards(const glm::vec3 from, const glm::vec3 to, const float step) {
    const glm::vec3 offset = to - from;
    const float distance = glm::length(offset);
    if (distance <= step || distance <= 0.0f) {
        return to;
    }
    return from + offset / distance * step;
}

float KickProgress(const engine::Animator& animator, const std::string_view state,
                   const int layer) {
    const engine::AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(layer);
    if (current.IsName(state)) {
        return current.normalizedTime;
    }
    // While the animator is still blending in, the current state is the old one, so the progress
    // comes from the next state.
    return animator.GetNextAnimatorStateInfo(layer).normalizedTime;
}

// Without a finish run the approach starts at the line itself.
float VictimsLine() {
    if (PlayerScript::endHooks.ragdollsFinishLine) {
        return PlayerScript::endHooks.ragdollsFinishLine();
    }
    // With neither the hook nor a level, the line is at z 0.
    return LevelScript::Instance != nullptr ? LevelScript::Instance->finishZ : 0.0f;
}

// The body slam lands on the victim's hips and travels with it; a boss also flashes.
void PlaySlamEffects(engine::Transform& victim) {
    if (FX::Instance == nullptr) {
        return;
    }
    const PedestrianScript* const ped = victim.gameObject().GetComponent<PedestrianScript>();
    // Without a pedestrian's hips the slam plays at the victim's own position and the boss flash
    // is skipped.
    engine::Transform* const hips = ped != nullptr && ped->hips ? ped->hips.Get() : nullptr;
    engine::Transform* const slamAt =
        hips != nullptr && hips->childCount() > 0 ? hips->GetChild(0) : &victim;
    FX::Play(&FX::bodySlam, slamAt->position());
    if (engine::GameObject* const slam = FX::Instance->bodySlam.LastPlayed()) {
        // The count is tested before child 2 is used; a victim with fewer children carries the
        // effect on its root.
        slam->transform().SetParent(victim.childCount() > 2 ? victim.GetChild(2) : &victim, true);
    }
    const bool boss = GCM::Instance != nullptr && GCM::Instance->bossMode;
    engine::GameObject* const flash = FX::Instance->cfxrHitB.Get();
    if (boss && flash != nullptr && hips != nullptr) {
        flash->transform().SetPosition(hips->position() - glm::vec3(0.0f, 0.0f, 1.0f) * 0.5f);
        flash->transform().SetParent(hips, true);
        flash->SetActive(true);
    }
}

} // namespace

void PlayerScript::CrossedLine() {
    if (crossedLine) {
        return;
    }
    // Set first: it makes the crossing count once, and OnTriggerEnter ignores contacts from here
    // on.
    crossedLine = true;
    if (endHooks.bonusPeds) {
        peds = endHooks.bonusPeds();
    } else {
        peds.clear();
    }
    ShareFinishVictims();
    StartRoutine(BonusStage());
    if (LevelScript::Instance != nullptr) {
        const float z = LevelScript::Instance->finishZ + CONFETTI_AHEAD;
        BurstConfetti({-CONFETTI_SIDE, CONFETTI_HEIGHT, z}, {CONFETTI_SIDE, CONFETTI_HEIGHT, z},
                      &LevelScript::Instance->transform());
    }
    Haptics::SuccessHaptic(false);
    if (endHooks.bonusPlatformWidth) {
        // A platform 8 wide gives limits of -3.5 and 3.5. One narrower than twice the margin would
        // give a negative half and swap the limits, so it is held at 0.
        const float half = std::max(0.0f, endHooks.bonusPlatformWidth() * 0.5f - PLATFORM_MARGIN);
        restraint = {-half, half};
    }
    GCM::OnLevelFinished();
    if (GCM::Instance != nullptr && GCM::Instance->bossMode && psParent &&
        psParent->childCount() > BOSS_FINISH_EFFECT_CHILD) {
        psParent->GetChild(BOSS_FINISH_EFFECT_CHILD)->gameObject().SetActive(true);
    }
}

void PlayerScript::BurstConfetti(const glm::vec3 left, const glm::vec3 right,
                                 engine::Transform* const parent) const {
    if (FX::Instance == nullptr || FX::Instance->confettiBlastPrefabs.empty()) {
        return;
    }
    const std::vector<std::string>& prefabs = FX::Instance->confettiBlastPrefabs;
    for (const glm::vec3 at : {left, right}) {
        // Each side picks its own prefab. The index relies on Range leaving out its upper bound
        // for integers.
        const std::string& prefab = prefabs[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(prefabs.size())))];
        if (engine::GameObject* burst = engine::Instantiate(prefab, at)) {
            burst->transform().SetParent(parent, true);
        }
    }
}

void PlayerScript::FinishAesthetics() {
    if (anim) {
        anim->SetTrigger("cel");
    }
    if (FX::Instance != nullptr) {
        CounterSmallPS& landing = FX::Instance->landing;
        if (!landing.particles.empty() && landing.particles.front()) {
            // The first landing particle is attached to the player before it plays, and its scale
            // is reset under the new parent.
            engine::Transform& dust = landing.particles.front()->transform();
            dust.SetParent(&transform(), true);
            dust.SetLocalScale(glm::vec3(1.0f));
        }
        landing.Play(transform().position());
    }
    Haptics::SuccessVibration(CELEBRATION_VIBRATIONS);
    const glm::vec3 here = transform().position();
    BurstConfetti(here + glm::vec3(-CONFETTI_SIDE, CONFETTI_HEIGHT, 0.0f),
                  here + glm::vec3(CONFETTI_SIDE, CONFETTI_HEIGHT, 0.0f), &transform());
}

engine::Routine PlayerScript::BonusStage() {
    // PedFall reads this and gives no more fire for slaps from here on.
    onBonus = true;
    while (transform().position().z < VictimsLine()) {
        co_await engine::NextFrame();
    }
    GCM::Playing = false;
    const engine::Ref<engine::Transform> target(endHooks.finalRagdoll ? endHooks.finalRagdoll()
                                                                      : nullptr);
    if (CamScript::Instance != nullptr) {
        CamScript::Instance->normalAngle = false;
    }
    if (RemoteConfigsLoader::ABTestRemoteConfig.TapEnding) {
        if (endHooks.startTapTapEnd) {
            endHooks.startTapTapEnd();
        }
        engine::Time::SetTimeScale(TAP_ENDING_TIME_SCALE);
    }
    if (!target) {
        spdlog::error("finish has no final victim; the run ends without the kick");
        // The tap ending may have slowed time just above, and this path never reaches the reset in
        // ApproachAndKick.
        engine::Time::SetTimeScale(1.0f);
        co_return;
    }
    co_await ApproachAndKick(target);
}

engine::Routine PlayerScript::ApproachAndKick(const engine::Ref<engine::Transform> target) {
    // A victim destroyed on the way also ends the approach, and the kick is still triggered.
    while (target && glm::distance(transform().position(), target->position()) > KICK_DISTANCE) {
        const glm::vec3 toTarget = target->position() - transform().position();
        const glm::quat facing = engine::LookRotation(toTarget);
        // Turns by a share of the remaining angle: 0.2 per frame at an sfm of 1, and all of it
        // from 5 upwards, where min keeps slerp from going past the target.
        transform().SetRotation(
            glm::slerp(transform().rotation(), facing, std::min(1.0f, TURN_RATE * GCM::sfm)));
        transform().SetPosition(
            MoveTowards(transform().position(), target->position(), targetSpeed() * GCM::sfm));
        co_await engine::NextFrame();
    }
    FX::PlayRun(0);
    constexpr std::string_view KICK_STATE = "jumpKick";
    if (anim) {
        anim->SetTrigger(KICK_STATE);
        anim->SetFloat("vel", 0.0f);
    }
    // The animator needs a frame to take up the trigger; tested sooner, IsPlaying could be false
    // and the kick loop would be skipped.
    co_await engine::NextFrame();

    const glm::vec3 start = transform().position();
    engine::Time::SetTimeScale(KICK_TIME_SCALE);
    if (endHooks.stopTapTap) {
        endHooks.stopTapTap();
    }
    bool slammed = false;
    while (target && anim && IsPlaying(KICK_STATE, KICK_LAYER)) {
        const float progress = KickProgress(*anim, KICK_STATE, KICK_LAYER);
        if (progress >= KICK_TIME) {
            break;
        }
        // The leap runs from the fixed start to where the victim is now, so the player is half way
        // there at half of KICK_TIME and arrives as progress reaches it. The break above keeps the
        // ratio under 1.
        transform().SetPosition(glm::mix(start, target->position(), progress / KICK_TIME));
        // slammed limits the effects to one play, on the first frame seen past SLAM_TIME.
        if (!slammed && progress > SLAM_TIME) {
            slammed = true;
            PlaySlamEffects(*target);
        }
        co_await engine::NextFrame();
    }

    // Reached even when the victim or the animator is gone, so the hook is still called and the
    // time scale restored.
    FX::PlayRun(0);
    FX::Play(&FX::lastKick);
    Haptics::HapticVibrate(LAST_KICK_HAPTIC);
    if (endHooks.puppetFly) {
        endHooks.puppetFly();
    }
    engine::Time::SetTimeScale(1.0f);
}

} // namespace game
