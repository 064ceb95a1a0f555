/*
 * Picks an ally's slap targets and carries each slap from the swing to its effects. SlapUpdate
 * walks the candidates, drops spent or passed ones and starts Hit for one within reach. Hit plays
 * the arm's animation, waits for the moment of impact and calls Impact, which fells the pedestrian
 * and feeds the player's gauge. The routines share one hitting flag per hand, and clearing it
 * tells a swing in progress to land early.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/core/GeneralScript.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundManager.h"
#include "game/gang/GangAllyScript.h"
#include "game/gang/GangTuning.h"
#include "game/hud/PlusPointScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedVisualType.h"
#include "game/street/PedestrianScript.h"

#include <cmath>
#include <string>

// An ally's slaps: the same hands as the player's, on its own candidates.
namespace game {

namespace tuning = GangTuning;

namespace {

constexpr int LEFT_HAND = 0;
constexpr int RIGHT_HAND = 1;
constexpr float UPPERCUT_FACING_DEGREES = 45.0f;

// The result serves both as state name and as trigger name, for example hookL or uppercutR, so the
// animator must have both under the same name.
std::string SlapState(const bool uppercut, const int side) {
    return std::string(uppercut ? "uppercut" : "hook") + (side == LEFT_HAND ? "L" : "R");
}

bool TakesAnUppercut(const PedestrianScript& ped) {
    // The remainder folds the yaw into -180 to 180, so 350 degrees becomes -10 and counts as
    // within 45.
    const float yaw = std::remainder(ped.transform().localEulerAngles().y, 360.0f);
    return ped.specialType == static_cast<int>(PedVisualType::Woman) &&
           std::abs(yaw) <= UPPERCUT_FACING_DEGREES;
}

} // namespace

void GangAllyScript::SlapUpdate() {
    const glm::vec3 here = transform().position();
    for (size_t index = 0; index < peds.size(); ++index) {
        PedestrianScript* const ped = peds[index].Get();
        if (ped == nullptr || ped->once || ped->dead) {
            // Erasing shifts the later entries, so the walk ends after any removal and resumes
            // from the start on the next call. At most one candidate leaves the list per call.
            peds.erase(peds.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
        const glm::vec3 there = ped->transform().position();
        const float ahead = there.z - here.z;
        if (ahead >= tuning::SLAP_LOOK_AHEAD) {
            continue;
        }
        // The ally is projected half the gap along its own heading. With a target 4 ahead and a
        // forward x of 0.5, the point compared moves 1 unit sideways.
        const glm::vec3 predicted = here + transform().forward() * (ahead / 2.0f);
        const float dx = there.x - predicted.x;
        if (std::abs(dx) < tuning::SLAP_REACH) {
            // Counted on the leaderboard as the player's own slaps are.
            if (PlayerScript::actions.slapStarted) {
                PlayerScript::actions.slapStarted();
            }
            StartRoutine(
                Hit(engine::Ref<PedestrianScript>(ped), dx > 0.0f ? RIGHT_HAND : LEFT_HAND));
            // The routine holds its own reference by now, so the entry can go, and this ally does
            // not start a second slap from it.
            peds.erase(peds.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
        // Tested after the reach, so a pedestrian level with the ally is still slapped if close
        // enough sideways. Otherwise, one at z 10.4 is dropped by an ally at z 10.
        if (here.z + tuning::PASSED_MARGIN > there.z) {
            peds.erase(peds.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
    }
}

bool GangAllyScript::IsPlaying(const std::string_view state, const int layer) const {
    return anim && anim->IsPlaying(state, layer);
}

engine::Routine GangAllyScript::Hit(engine::Ref<PedestrianScript> ped, const int side) {
    // The side indexes the per-hand arrays below, so other values stop here.
    if (side != LEFT_HAND && side != RIGHT_HAND) {
        co_return;
    }
    if (hitting[side]) {
        // Clearing the busy hand lands its slap now; this target gets its own one frame later.
        hitting[side] = false;
        co_await engine::NextFrame();
        // The new routine checks the hand afresh, so if another slap has taken it meanwhile, the
        // same handover repeats.
        StartRoutine(Hit(ped, side));
        co_return;
    }
    hitting[side] = true;
    const bool uppercut = ped && TakesAnUppercut(*ped);
    const std::string state = SlapState(uppercut, side);
    // Each hand has its own animator layer, 3 for the left and 4 for the right, so both can swing
    // at once.
    const int layer = side + 3;
    if (anim) {
        // Both kinds of slap share the hand's layer. If either is still playing, the wanted state
        // is started directly with a short blend instead of through its trigger.
        if (IsPlaying(SlapState(true, side), layer) || IsPlaying(SlapState(false, side), layer)) {
            anim->PlayInFixedTime(state, layer, tuning::RESTART_SECONDS);
        } else {
            anim->SetTrigger(state);
        }
    }
    // The animator gets a frame to take up the request; polled at once, the state might not be
    // playing yet and the loop would end without an impact.
    co_await engine::NextFrame();
    while (!dead && IsPlaying(state, layer)) {
        const engine::AnimatorStateInfo current = anim->GetCurrentAnimatorStateInfo(layer);
        // During a blend the wanted state is still the next one, so its time is read from there.
        const float time = current.IsName(state)
                               ? current.normalizedTime
                               : anim->GetNextAnimatorStateInfo(layer).normalizedTime;
        if (time <= tuning::IMPACT_TIME && hitting[side]) {
            co_await engine::NextFrame();
            continue;
        }
        // Frames have passed since the target was chosen, so it may be gone or already felled by
        // someone else.
        if (ped && !ped->once && !ped->dead &&
            std::abs(ped->transform().position().x - transform().position().x) < hitMaxDst) {
            Impact(*ped, side);
        }
        break;
    }
    hitting[side] = false;
}

void GangAllyScript::Impact(PedestrianScript& ped, const int side) {
    PlayerScript* const player = PlayerScript::Instance;
    if (player != nullptr) {
        player->StartSprint(0.0f);
    }
    // Judged before Fall, on the pose at the moment of contact.
    const bool uppercut = TakesAnUppercut(ped);
    ped.Fall();
    if (GeneralScript::Instance != nullptr && GeneralScript::Instance->playTroll) {
        FX::PlayLaughReaction(0);
    }
    const glm::vec3 hips = ped.hips ? ped.hips->position() : ped.transform().position();
    if (uppercut) {
        if (PlusPointScript::Instance != nullptr) {
            const float sideSign = side == RIGHT_HAND ? 1.0f : -1.0f;
            PlusPointScript::Instance->StartRoutine(
                PlusPointScript::Instance->PlaySlap(hips + transform().right() * sideSign));
        }
        FX::Play(&FX::slap0, hips);
    } else {
        const glm::vec3 hand = hands[static_cast<size_t>(side)]
                                   ? hands[static_cast<size_t>(side)]->position()
                                   : transform().position();
        // The pedestrian's position is raised to the hand's height, so the effect sits halfway
        // between them at that height.
        const glm::vec3 lifted{ped.transform().position().x, hand.y, ped.transform().position().z};
        FX::Play(&FX::slap1, (hand + lifted) * 0.5f);
    }
    if (FX::Instance != nullptr) {
        SoundManager::PlaySfx(FX::Instance->defaultSlap, transform().position());
    }
    Haptics::HapticVibrate(2);
    // Slaps add nothing during the bonus. Otherwise a gauge at 0.98 gains 0.03, passes 1 and
    // starts the fever.
    if (player != nullptr && !player->onBonus) {
        player->SetFire(player->fire() + tuning::SLAP_FIRE);
        if (player->fire() >= 1.0f) {
            player->StartRoutine(player->StartFever());
        }
    }
}

} // namespace game
