/*
 * Runs two behaviours on top of a PedestrianScript, each as a routine that advances once a frame.
 * GetGun waits for the player to come within minDst, then shows the aim and fires at intervals
 * until the agent is off or the player has crossed the line. SetRunningCop starts StartRunning,
 * which waits for the player to approach, runs towards z 0, and ends with the cop either passed
 * and removed or in Leap. The leap moves the cop by hand and finishes by killing it.
 */
#include "game/street/CopScript.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/Puppet.h"
#include "engine/time/Time.h"
#include "game/core/ContentCatalogue.h"
#include "game/core/GCM.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/BulletScript.h"
#include "game/street/PedestrianScript.h"
#include "game/street/StreetContext.h"
#include "game/street/StreetTemplates.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

namespace game {

namespace {

using engine::NextFrame;

constexpr float RUN_ANIM_VELOCITY = 5.0f;
constexpr float LEAP_END = 0.9f;
constexpr float LEAP_TURN_UNTIL = 0.5f;
constexpr float LEAP_TURN_RATE = 0.1f;
constexpr float LEAP_SPEED_SHARE = 0.6f;
constexpr float LEAP_PUSH = 0.6f;
constexpr int LEAP_LAYER = 2;

// Prefers the second rigid body and falls back on the player's own position when that body is
// absent.
glm::vec3 HitPoint(const PlayerScript& player) {
    if (player.mainRigidBodies.size() > 1 && player.mainRigidBodies[1]) {
        return player.mainRigidBodies[1]->transform().position();
    }
    return player.transform().position();
}

} // namespace

// The stage checks are tried in order and the first match wins, so the range grows from 5 to 8 and
// is 9 when none applies.
float CopScript::StageRange() {
    if (GCM::LS0()) {
        return 5.0f;
    }
    if (GCM::LS1()) {
        return 6.0f;
    }
    if (GCM::LS2()) {
        return 7.0f;
    }
    if (GCM::LS3()) {
        return 8.0f;
    }
    return 9.0f;
}

void CopScript::Awake() {
    pedestrian = GetComponent<PedestrianScript>();
    if (!pedestrian) {
        spdlog::warn("Cop '{}' has no pedestrian; it neither shoots nor runs", gameObject().name);
    }
}

void CopScript::Start() {
    ShowAim(false);
    // Replaces any minDst set before Start with the stage's range.
    minDst = StageRange();
}

void CopScript::ShowAim(const bool show) {
    if (aim) {
        aim->gameObject().SetActive(show);
    }
}

void CopScript::StartGetGun() {
    // The handle doubles as the running flag, so repeated calls do not start a second gun routine.
    if (!gunRoutine_) {
        gunRoutine_ = StartRoutine(GetGun());
    }
}

void CopScript::StopGetGun() {
    StopRoutine(gunRoutine_);
    gunRoutine_ = {};
    // A routine stopped from outside does not reach its own ending, so the aim has to be hidden
    // here as well.
    ShowAim(false);
}

engine::Routine CopScript::GetGun() {
    // Each new run has to see the player come into range again before the gun is drawn.
    approached_ = false;
    float elapsed = 0.0f;
    while (true) {
        PedestrianScript* const ped = pedestrian.Get();
        PlayerScript* const player = ped != nullptr ? ped->Ps() : nullptr;
        // A fallen, stopped, frozen or dead cop has its agent off and puts the gun away.
        if (ped == nullptr || !ped->Handler().enabled() ||
            (player != nullptr && player->crossedLine)) {
            break;
        }
        if (!approached_) {
            // Distance matters only until the gun is drawn; a player who gets out of range
            // afterwards is still fired at.
            if (player != nullptr &&
                glm::distance(transform().position(), player->transform().position()) < minDst) {
                approached_ = true;
                ShowAim(true);
                if (ped->overrideController) {
                    ped->overrideController->Set("Run Forward",
                                                 Catalogue().locomotionClips().pistolRun);
                }
            }
        } else {
            // Time counts from the draw, so the first shot comes about 3 seconds after the aim
            // appears, not at once.
            if (elapsed >= SHOT_INTERVAL) {
                elapsed = 0.0f;
                Shoot();
            }
            elapsed += engine::Time::smoothDeltaTime();
        }
        co_await NextFrame();
    }
    ShowAim(false);
    gunRoutine_ = {};
}

void CopScript::Shoot() {
    const std::string bulletTemplate =
        StreetContext::LevelTemplate(&LevelScript::bulletPrefab, BULLET_TEMPLATE);
    // A cop without a flash object fires from its own position.
    const glm::vec3 muzzle = shootPS ? shootPS->transform().position() : transform().position();
    engine::GameObject* const bullet =
        engine::Instantiate(bulletTemplate, muzzle, transform().rotation());
    if (bullet == nullptr) {
        spdlog::warn("Cop '{}' cannot shoot: no bullet template '{}'", gameObject().name,
                     bulletTemplate);
    } else if (auto* flight = bullet->GetComponent<BulletScript>()) {
        // The flight is started on the bullet's own component, not on the cop.
        flight->StartRoutine(flight->Shoot());
    }
    if (shootPS) {
        // Off and on again, so a flash still showing restarts.
        shootPS->SetActive(false);
        shootPS->SetActive(true);
    }
    FX::Play(&FX::pistolClip);
}

void CopScript::SetRunningCop() {
    running = true;
    runningCop = true;
    if (pedestrian) {
        pedestrian->Handler().SetSpeed(runSpeed);
    }
    // Keeping x and y makes the run go straight along the street towards z 0.
    dest = transform().position();
    dest.z = 0.0f;
    StartRoutine(StartRunning());
}

engine::Routine CopScript::StartRunning() {
    PedestrianScript* const ped = pedestrian.Get();
    if (ped == nullptr) {
        co_return;
    }
    float playerZ = 0.0f;
    // PlayerZ fills playerZ, so it has to come before the subtraction. With the default distance
    // of 50, a cop at z 120 starts once the player reaches 70.
    while (!GCM::Playing || !StreetContext::PlayerZ(playerZ) ||
           transform().position().z - playerZ > startRunningDst) {
        co_await NextFrame();
    }
    AgentHandler& agent = ped->Handler();
    while (running && !ped->dead) {
        if (!agent.enabled()) {
            agent.SetEnabled(true);
        }
        // A pause sets the speed to exactly 0, and that zero is what lets the next branch restore
        // runSpeed when play resumes.
        if (!GCM::Playing && agent.speed() > 1.0f) {
            agent.SetSpeed(0.0f);
        } else if (GCM::Playing && agent.speed() == 0.0f) {
            agent.SetSpeed(runSpeed);
        }
        agent.SetDestination(dest);
        ped->SetAnimVelocity(RUN_ANIM_VELOCITY);

        PlayerScript* const player = ped->Ps();
        if (player == nullptr) {
            co_await NextFrame();
            continue;
        }
        const glm::vec3 own = transform().position();
        const glm::vec3 target = player->transform().position();
        // With the player at z 40, a cop below z 37 has been passed: it stops and is removed 2
        // seconds later.
        if (player->dead || own.z < target.z - PASSED_BEHIND) {
            ped->Stop(true);
            engine::Destroy(&gameObject(), REMOVE_DELAY);
            co_return;
        }
        // A paused run (the freeze) holds the charge: no leap at a player who cannot dodge.
        if (GCM::Playing && !player->jumping && glm::distance(own, target) < LEAP_DISTANCE) {
            // The leap ends with the cop dead, so the charge does not continue after it.
            co_await Leap();
            co_return;
        }
        co_await NextFrame();
    }
}

engine::Routine CopScript::Leap() {
    // Needs a pedestrian; StartRunning has already returned for a cop without one.
    PedestrianScript& ped = *pedestrian;
    // Marked as a leap, so a freeze removes the cop mid-air as it does a leaping chaser.
    ped.jumping = true;
    // The agent is off because the loop below sets the position itself.
    ped.Handler().SetEnabled(false);
    if (ped.anim) {
        ped.anim->SetTrigger("jumpOver");
    }
    FX::Play(&FX::jumpClip);
    // Gives the animator a frame to act on the trigger before its progress is read.
    co_await NextFrame();

    float normalizedTime = ped.AnimNormalizedTime("jumpOver", LEAP_LAYER);
    Haptics::HapticVibrate(0);
    ped.once = false;
    if (ped.puppet) {
        ped.puppet->gameObject().SetActive(true);
    }
    bool passedThePlayer = false;
    float elapsed = 0.0f;
    // Ends at 90% of the animation or after 3 seconds, whichever comes first.
    while (normalizedTime < LEAP_END && elapsed < LEAP_TIMEOUT) {
        normalizedTime = ped.AnimNormalizedTime("jumpOver", LEAP_LAYER);
        if (PlayerScript* const player = ped.Ps()) {
            engine::Transform& own = transform();
            // The cop turns towards the player only in the first half of the animation; after that
            // its direction is fixed.
            if (normalizedTime < LEAP_TURN_UNTIL) {
                const glm::quat towards =
                    engine::LookRotation(player->transform().position() - own.position());
                own.SetRotation(glm::slerp(own.rotation(), towards, GCM::sfm * LEAP_TURN_RATE));
            }
            // The dive scales with the player's speed: at a speed of 10 it covers 6 units per full
            // frame step.
            own.SetPosition(own.position() +
                            own.forward() * (player->speed * LEAP_SPEED_SHARE * GCM::sfm));
            // Only the first frame in which the hips are behind the player is tested, so a leap
            // has one chance to hit.
            if (!passedThePlayer && ped.hips &&
                ped.hips->position().z < player->transform().position().z) {
                passedThePlayer = true;
                HitThePlayerIfUnder(*player);
            }
        }
        elapsed += engine::Time::deltaTime();
        co_await NextFrame();
    }
    // The cop dies whether it hit, missed or timed out.
    ped.Die(true);
}

void CopScript::HitThePlayerIfUnder(PlayerScript& player) {
    // Only the sideways gap counts: hips at x 2.4 and a player at 1.5 are 0.9 apart, which hits,
    // while 1.0 misses. The caller has checked that hips is set.
    const float gap = std::abs(player.transform().position().x - pedestrian->hips->position().x);
    if (gap >= LEAP_KILL_WIDTH || player.dead || player.crossedLine || player.onFever) {
        return;
    }
    FX::Play(&FX::slap0, HitPoint(player));
    player.DieOf("cop", true);
    Haptics::HapticVibrate(3);
    player.PuppetFlyTranslator(transform().forward(), LEAP_PUSH, 0.1f);
}

} // namespace game
