/*
 * Finds pedestrians in reach and slaps them. SlapScan takes a candidate out of peds and starts
 * Hit, which swings the chosen hand, waits for the moment of impact and starts PedFallWait; that
 * may hold back before PedFall knocks the pedestrian down and pays out sprint, fire and effects.
 * hitting holds a busy flag per hand, and a newer Hit clears it to make the older one land at
 * once. HitNotPedestrian swings without a target, KillPedsAround clears an area, and TurnGloves
 * follows the same animation states.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "game/core/AB.h"
#include "game/core/ContentCatalogue.h"
#include "game/core/GCM.h"
#include "game/core/GeneralScript.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundManager.h"
#include "game/gang/AllySpot.h"
#include "game/gang/GangAllyScript.h"
#include "game/hud/PlusPointScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr int LEFT_HAND = 0;
constexpr int RIGHT_HAND = 1;
constexpr int PUSH_SLOT = 2;
constexpr int WOMAN_TYPE = 2;
constexpr float UPPERCUT_FACING_DEGREES = 45.0f;
constexpr float GLOVE_HOOK_YAW = 180.0f;
constexpr float GLOVE_REST_YAW = 100.0f;
constexpr float GLOVE_TURN_RATE = 0.33f;
constexpr float FALL_AHEAD_LIMIT = 2.0f;

const char* HandSuffix(const int side) {
    return side == LEFT_HAND ? "L" : "R";
}

// Builds the animator's state name, which also serves as the trigger: side 0 gives hookL or
// uppercutL, side 1 ends in R, and side 2 is push whichever swing is asked for.
std::string SlapState(const bool uppercut, const int side) {
    if (side >= PUSH_SLOT) {
        return "push";
    }
    return std::string(uppercut ? "uppercut" : "hook") + HandSuffix(side);
}

// Wraps an angle into the range from -180 up to, but not including, 180. 350 becomes 530, leaves
// 170 after fmod and ends as -10. fmod keeps the sign of a negative input, hence the extra turn:
// -190 gives -10, then 350, then 170.
float SignedDegrees(const float degrees) {
    const float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    return (wrapped < 0.0f ? wrapped + 360.0f : wrapped) - 180.0f;
}

// The wrap matters because a yaw of 330 is only 30 degrees off: it becomes -30 and passes, while
// 180 becomes -180 and fails.
bool FacesRunningDirection(const PedestrianScript& ped) {
    const float yaw = SignedDegrees(ped.transform().localEulerAngles().y);
    return std::abs(yaw) <= UPPERCUT_FACING_DEGREES;
}

} // namespace

void PlayerScript::InstallActionHooks() {
    // The hooks look Instance up at each call, so they do nothing while there is no player. Unlike
    // InstallEndHooks, this replaces whatever was set before.
    hooks.slapScan = [] {
        if (Instance != nullptr) {
            Instance->SlapScan();
        }
    };
    hooks.turnGloves = [] {
        if (Instance != nullptr) {
            Instance->TurnGloves();
        }
    };
    hooks.boostChanged = [](PlayerScript& player) { player.ApplyBoostVisuals(); };
    hooks.exitBox = [] {
        if (Instance != nullptr) {
            Instance->ExitBox();
        }
    };
}

void PlayerScript::AddPed(PedestrianScript& ped) {
    peds.emplace_back(&ped);
    // Allies keep candidate lists of their own, so a new pedestrian has to be given to each of
    // them too.
    for (const std::shared_ptr<AllySpot>& spot : allySpots) {
        if (GangAllyScript* const ally = spot ? spot->gangAllyScript.Get() : nullptr) {
            ally->peds.emplace_back(&ped);
        }
    }
    // Its agent waits for the navigation mesh, in the order the candidates were made.
    if (GCM::Instance != nullptr) {
        GCM::Instance->RegisterAgent(ped.Handler().agent(), AgentOrder::Street);
    }
}

// Removes at most one candidate per call and returns right after, so the loop never goes on over a
// list that has just shifted. The rest wait for the next scan.
void PlayerScript::SlapScan() {
    const glm::vec3 here = transform().position();
    for (size_t index = 0; index < peds.size(); ++index) {
        PedestrianScript* const ped = peds[index].Get();
        if (ped == nullptr) {
            peds.erase(peds.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
        const glm::vec3 there = ped->transform().position();
        // The look-ahead grows with the target speed, so a faster run starts its swing from
        // further away. The list need not be sorted, because a distant pedestrian is skipped
        // without ending the scan.
        if (there.z - here.z >= targetSpeed() * SLAP_LOOK_AHEAD_FRAMES) {
            continue;
        }
        const float dx = there.x - here.x;
        // Taken off the list as the slap starts, so a later scan cannot pick the same pedestrian
        // again. One straight ahead, with a dx of 0, gets the left hand.
        if (std::abs(dx) < maxSlapDstX) {
            if (actions.slapStarted) {
                actions.slapStarted();
            }
            StartRoutine(
                Hit(engine::Ref<PedestrianScript>(ped), dx > 0.0f ? RIGHT_HAND : LEFT_HAND));
            peds.erase(peds.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
        // One too far to the side stays a candidate, since it may still come closer, until the
        // player's z plus PASSED_MARGIN is beyond its own.
        if (here.z + PASSED_MARGIN > there.z) {
            peds.erase(peds.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
    }
}

bool PlayerScript::IsPlaying(const std::string_view state, const int layer) const {
    return anim && anim->IsPlaying(state, layer);
}

engine::Routine PlayerScript::Hit(engine::Ref<PedestrianScript> ped, const int side) {
    if (side < 0 || side > PUSH_SLOT) {
        spdlog::warn("slap with hand {} ignored: hands are 0 to 2", side);
        co_return;
    }
    if (hitting[side]) {
        // Clearing the busy hand lands its slap now; this target gets its own one frame later.
        hitting[side] = false;
        co_await engine::NextFrame();
        StartRoutine(Hit(ped, side));
        co_return;
    }
    hitting[side] = true;
    const bool uppercut =
        ped && ped->specialType == WOMAN_TYPE && FacesRunningDirection(*ped) && side < PUSH_SLOT;
    const std::string state = SlapState(uppercut, side);
    // Each kind of swing has its own animator layer: 3 for the left hand, 4 for the right and 5
    // for the push.
    const int layer = side + 3;
    if (anim) {
        const bool swinging = side < PUSH_SLOT && (IsPlaying(SlapState(true, side), layer) ||
                                                   IsPlaying(SlapState(false, side), layer));
        if (swinging) {
            // A hand already in a swing is restarted inside its state instead of going through a
            // trigger.
            anim->PlayInFixedTime(state, layer, RESTART_SECONDS);
        } else {
            anim->SetTrigger(state);
        }
    }
    // Gives the animator a frame to enter the state; otherwise the loop below could see nothing
    // playing and end without an impact.
    co_await engine::NextFrame();
    // IsPlaying is false without an animator, so anim can be used inside the loop, and no
    // pedestrian falls in that case.
    while (IsPlaying(state, layer)) {
        const engine::AnimatorStateInfo current = anim->GetCurrentAnimatorStateInfo(layer);
        const float time = current.IsName(state)
                               ? current.normalizedTime
                               : anim->GetNextAnimatorStateInfo(layer).normalizedTime;
        // Waits until the swing passes SLAP_IMPACT_TIME, or until a newer Hit on this hand clears
        // the flag.
        if (time <= SLAP_IMPACT_TIME && hitting[side]) {
            co_await engine::NextFrame();
            continue;
        }
        // Measured at the impact and not at the start of the swing, so a pedestrian that has moved
        // aside or is gone is missed.
        if (ped && std::abs(ped->transform().position().x - transform().position().x) < hitMaxDst) {
            StartRoutine(PedFallWait(ped, uppercut, side));
        }
        break;
    }
    EndWalkingStart();
    hitting[side] = false;
}

void PlayerScript::EndWalkingStart() {
    if (GeneralScript::Instance == nullptr || GeneralScript::Instance->startWalk < 0 ||
        startWalkOnce) {
        return;
    }
    // This must happen once only, because speed is multiplied: with a factor of 2, a second pass
    // would leave it four times as high.
    startWalkOnce = true;
    if (overrideController) {
        overrideController->Set("Run Forward", Catalogue().locomotionClips().run);
    }
    speed *= startWalkSpeedDiv;
    if (anim) {
        anim->SetFloat("fastRunMult", runAnimMult);
    }
}

// Hands over and restarts a busy hand as Hit does, but never picks an uppercut, and frees the hand
// after a single frame because no target waits for the impact.
engine::Routine PlayerScript::HitNotPedestrian(const int side) {
    if (side < 0 || side > PUSH_SLOT) {
        spdlog::warn("swing with hand {} ignored: hands are 0 to 2", side);
        co_return;
    }
    if (hitting[side]) {
        hitting[side] = false;
        co_await engine::NextFrame();
        StartRoutine(HitNotPedestrian(side));
        co_return;
    }
    hitting[side] = true;
    const std::string state = SlapState(false, side);
    const int layer = side + 3;
    if (anim) {
        if (side < PUSH_SLOT &&
            (IsPlaying(SlapState(true, side), layer) || IsPlaying(SlapState(false, side), layer))) {
            anim->PlayInFixedTime(state, layer, RESTART_SECONDS);
        } else {
            anim->SetTrigger(state);
        }
    }
    co_await engine::NextFrame();
    hitting[side] = false;
}

engine::Routine PlayerScript::PedFallWait(engine::Ref<PedestrianScript> ped, const bool uppercut,
                                          const int side) {
    if (AB::EnemyVariety2()) {
        // Holds the fall until the pedestrian is at most 2 ahead: one at z 15 waits while the
        // player is at 12 and falls from 13 on. It may vanish meanwhile, hence the test after the
        // loop.
        while (ped && ped->transform().position().z - transform().position().z > FALL_AHEAD_LIMIT) {
            co_await engine::NextFrame();
        }
    }
    if (ped) {
        PedFall(*ped, uppercut, side);
    }
}

void PlayerScript::PedFall(PedestrianScript& ped, const bool uppercut, const int side) {
    // A pedestrian already down is worth nothing more, however often it is reached.
    const bool alreadyDown = ped.once || ped.dead;
    if (!alreadyDown) {
        StartSprint(0.0f);
        if (!onFever && !onBonus) {
            GainFire(ped);
        }
    }
    // alreadyDown has to be read before Fall, which could change the very flags it rests on.
    ped.Fall();
    if (alreadyDown) {
        return;
    }
    if (GeneralScript::Instance != nullptr && GeneralScript::Instance->playTroll) {
        FX::PlayLaughReaction(0);
    }
    const glm::vec3 here = transform().position();
    const glm::vec3 hips = ped.hips ? ped.hips->position() : ped.transform().position();
    if (uppercut) {
        if (PlusPointScript::Instance != nullptr) {
            // Puts the points beside the hips, on the side of the slapping hand. An uppercut plays
            // this block on top of the common impact below.
            const float sideSign = side == RIGHT_HAND ? 1.0f : -1.0f;
            PlusPointScript::Instance->StartRoutine(
                PlusPointScript::Instance->PlaySlap(hips + transform().right() * sideSign));
        }
        FX::Play(&FX::slap0, hips);
        if (const SoundInfo* sound = GetRandSlap()) {
            SoundManager::PlaySfx(*sound, here);
        }
    }
    // A push has side 2 but there are only two hands, so it borrows the right one.
    const int hand = std::clamp(side, LEFT_HAND, RIGHT_HAND);
    const glm::vec3 handPosition = hands[hand] ? hands[hand]->position() : here;
    const glm::vec3 lifted{ped.transform().position().x, handPosition.y,
                           ped.transform().position().z};
    // Half way between the hand and the pedestrian, at the height of the hand: a hand at (0.4,
    // 1.2, 10) and a pedestrian at (1, 0, 11) give (0.7, 1.2, 10.5).
    const glm::vec3 impact = (handPosition + lifted) * 0.5f;
    if (onFever && AB::StretchFever()) {
        FX::Play(&FX::cfxrHitRed, impact + glm::vec3(0.0f, 0.5f, 1.0f));
    } else {
        FX::Play(&FX::slap1, impact);
    }
    if (const SoundInfo* sound = GetRandSlap()) {
        SoundManager::PlaySfx(*sound, here);
    }
    Haptics::HapticVibrate(2);
}

void PlayerScript::KillPedsAround(const glm::vec3 position, const float radius) {
    // Every layer: the tag and the component decide, whichever layer the pedestrians are on.
    const auto colliders = engine::Physics::OverlapSphere(position, radius);
    for (engine::Collider* collider : colliders) {
        if (collider == nullptr || !collider->gameObject().CompareTag("pedestrian")) {
            continue;
        }
        auto* const ped = collider->gameObject().GetComponent<PedestrianScript>();
        if (ped == nullptr) {
            continue;
        }
        // One already dead is not killed again but still leaves peds, so SlapScan will not pick
        // it.
        if (!ped->dead) {
            ped->Die(false);
        }
        std::erase_if(peds, [ped](const engine::Ref<PedestrianScript>& candidate) {
            return candidate.Get() == ped;
        });
    }
}

// Null when no sounds are set, so callers test it. The pointer leads into m_CurrentSlapSound and
// must be used before SetSlapAudio replaces that list.
const SoundInfo* PlayerScript::GetRandSlap() const {
    if (m_CurrentSlapSound.empty()) {
        return nullptr;
    }
    const int index = engine::Random::Range(0, static_cast<int>(m_CurrentSlapSound.size()));
    return &m_CurrentSlapSound[static_cast<size_t>(index)];
}

void PlayerScript::SetSlapAudio(std::vector<SoundInfo> sounds, const bool playOnSet) {
    m_CurrentSlapSound = std::move(sounds);
    if (!playOnSet) {
        return;
    }
    // Starts every sound of the new set in one go, at the player's position.
    for (const SoundInfo& sound : m_CurrentSlapSound) {
        SoundManager::PlaySfx(sound, transform().position());
    }
}

void PlayerScript::TurnGloves() {
    if (m_IsHidden) {
        return;
    }
    for (int index = 0; index < 2; ++index) {
        engine::Transform* const glove = gloves[static_cast<size_t>(index)].Get();
        if (glove == nullptr) {
            continue;
        }
        // Only a hook counts here: during an uppercut or a push the glove turns to its rest yaw.
        // The sign mirrors the angles, 180 and 100 for the left glove, -180 and -100 for the
        // right.
        const bool hooking = IsPlaying(SlapState(false, index), index + 3);
        const float sign = index == 0 ? 1.0f : -1.0f;
        const glm::vec3 euler = glove->localEulerAngles();
        const glm::quat target = engine::EulerToQuat(
            {euler.x, sign * (hooking ? GLOVE_HOOK_YAW : GLOVE_REST_YAW), euler.z});
        // Covers about a third of the remaining turn per frame at an sfm of 1. At 4 the product is
        // 1.32 and is held at 1, so the glove lands on its target instead of swinging past it.
        const float amount = std::clamp(GLOVE_TURN_RATE * GCM::sfm, 0.0f, 1.0f);
        glove->SetLocalRotation(glm::slerp(glove->localRotation(), target, amount));
    }
}

} // namespace game
