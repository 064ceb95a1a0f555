/*
 * Drives a pursuit from the first step behind the player to the leap that ends it. Chase is a
 * coroutine that turns the player's speed into a speed range, steers the navigation agent each
 * frame and leaves its loop once the pedestrian is close enough. It then switches the agent off
 * and waits for Leap, which moves the transform by hand, before calling Die. The level's list of
 * current chasers is joined at the start and left on each return from Chase. Freezing leaves the
 * coroutine running: freezeFX marks the frozen state, and Chase checks it before it leaps.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/Puppet.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/AB.h"
#include "game/core/GCM.h"
#include "game/core/MF.h"
#include "game/economy/FreezeRV.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/hud/PlusPointScript.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/CopScript.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace game {

namespace {

using engine::NextFrame;

constexpr float RUNNER_FACTOR = 1.7f;
constexpr float ATHLETE_FACTOR = 1.5f;
constexpr float PLAIN_FACTOR = 1.4f;
constexpr float CHASE_SPEED_BOOST = 1.055f;
constexpr float RUNNER_END_BOOST = 1.05f;
constexpr float FAR_DISTANCE = 11.0f;
constexpr float RUNNER_CATCH_DISTANCE = 2.0f;
constexpr float CATCH_DISTANCE = 3.0f;
constexpr float GANG_CATCH_DISTANCE_MAX = 5.0f;
constexpr float GANG_CROWD_FOR_MAX_DISTANCE = 20.0f;
constexpr int FRAMES_BEFORE_CATCHING_UP = 3;
constexpr float LEAP_END = 0.9f;
constexpr float LEAP_TURN_UNTIL = 0.2f;
constexpr float LEAP_TURN_AHEAD = 1.0f;
constexpr float LEAP_TURN_RATE = 0.1f;
constexpr float LEAP_AT_PLAYER_SPEED = 0.95f;
constexpr float LEAP_AT_ALLY_SPEED = 0.75f;
constexpr float ALLY_REACH = 2.0f;
constexpr float LEAP_KILL_WIDTH = 0.6f;
constexpr float LEAP_PUSH_SPEED = 0.6f;
constexpr float LEAP_PUSH_FRACTION = 0.1f;
constexpr int LAUGH_CHANCE = 25;
// Without a leap state in the animator the leap would never end; it gives up after this.
constexpr float LEAP_TIMEOUT = 3.0f;

// The athlete's slow-down ends faster on the harder stages.
float AthleteEndBoost() {
    if (GCM::LS0()) {
        return 1.02f;
    }
    if (GCM::LS1()) {
        return 1.03f;
    }
    if (GCM::LS2()) {
        return 1.04f;
    }
    return 1.05f;
}

// Scales the close-range speed by the adaptive level: 0 gives 0.9, 1 gives 0.99, 2 to 4 give 1.0,
// 5 gives 1.025 and anything higher gives 1.05. With adaptive difficulty off the speed stays as it
// was.
float DifficultyEndBoost() {
    if (!AB::AdaptiveDifficulty()) {
        return 1.0f;
    }
    const int level = GCM::currentDifficultyLevel();
    if (level < 2) {
        return 0.9f + 0.09f * static_cast<float>(level);
    }
    if (level == 5) {
        return 1.025f;
    }
    return level > 5 ? 1.05f : 1.0f;
}

void PlaySprintParticles(engine::Transform* sprint, const bool play) {
    if (sprint == nullptr) {
        return;
    }
    for (engine::ParticleSystem* particles :
         sprint->gameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
        if (play) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

} // namespace

PedestrianScript::ChaseSpeeds PedestrianScript::ChaseSpeedsFor(const float playerSpeed) const {
    const bool athletic = specialType == static_cast<int>(PedVisualType::Athletic);
    const float factor = runner ? RUNNER_FACTOR : athletic ? ATHLETE_FACTOR : PLAIN_FACTOR;
    ChaseSpeeds speeds;
    speeds.start =
        factor * playerSpeed * static_cast<float>(GCM::targetFrameRate) * CHASE_SPEED_BOOST;
    speeds.end = speeds.start / factor;
    if (athletic) {
        speeds.end *= AthleteEndBoost();
        if (runner) {
            speeds.end *= RUNNER_END_BOOST;
        }
    }
    speeds.end *= DifficultyEndBoost();
    speeds.fullSpeedDistance = FAR_DISTANCE;
    speeds.catchDistance = runner ? RUNNER_CATCH_DISTANCE : CATCH_DISTANCE;
    return speeds;
}

// Blends from end at catchDistance to start at fullSpeedDistance, and the clamp holds those two
// values outside the range. With distances 3 and 11, a gap of 7 gives closeness 0.5, halfway
// between both speeds. fullSpeedDistance must stay above catchDistance for the division to work;
// here it is 11 against at most 5.
float PedestrianScript::ChaseSpeeds::At(const float distance) const {
    const float closeness =
        std::clamp((distance - catchDistance) / (fullSpeedDistance - catchDistance), 0.0f, 1.0f);
    return end + (start - end) * closeness;
}

// ChaseCoroutine also holds the hidden search, so whichever of the two is running is stopped
// first; both at once would steer the same agent.
void PedestrianScript::StartChase() {
    if (ChaseCoroutine) {
        StopRoutine(ChaseCoroutine);
    }
    ChaseCoroutine = StartRoutine(Chase());
}

// A pedestrian whose routine is stopped in mid-chase keeps its entry. Looking for it here stops
// the next chase from adding it twice, which would inflate the count that Fallen compares with
// CROWDED_CHASE.
void PedestrianScript::JoinChasers() {
    if (LevelScript::Instance == nullptr) {
        return;
    }
    auto& chasers = LevelScript::Instance->currentChasing;
    if (std::find(chasers.begin(), chasers.end(), engine::Ref<PedestrianScript>(this)) ==
        chasers.end()) {
        chasers.emplace_back(this);
    }
}

void PedestrianScript::LeaveChasers() {
    if (LevelScript::Instance != nullptr) {
        std::erase(LevelScript::Instance->currentChasing, engine::Ref<PedestrianScript>(this));
    }
}

engine::Routine PedestrianScript::Chase() {
    chasing = true;
    JoinChasers();
    PlayerScript* player = Ps();
    if (player == nullptr) {
        spdlog::warn("Pedestrian '{}' has no player to chase", gameObject().name);
        Stop(true);
        LeaveChasers();
        co_return;
    }
    // A revive brings a new player; its hiding box must be followed too.
    ListenToTheHidingPlayer();
    const glm::vec3 playerStart = player->transform().position();
    transform().LookAt(glm::vec3(playerStart.x, transform().position().y, playerStart.z));

    ChaseSpeeds speeds = ChaseSpeedsFor(player->speed);
    if (specialType == static_cast<int>(PedVisualType::Athletic)) {
        PlaySprintParticles(sprintPS.Get(), true);
    }
    AgentHandler& agent = Handler();
    // A searcher was left standing stopped; a new chase must move again.
    agent.SetStopped(false);
    agent.SetSpeed(speeds.start);
    const glm::vec3 heading = agent.velocity();
    const glm::vec3 direction =
        glm::length(heading) > 0.0f ? glm::normalize(heading) : transform().forward();
    agent.SetVelocity(direction * speeds.start);
    agent.SetAcceleration(speeds.start);
    // Kept for HiddenChase, which goes on with this speed, velocity and acceleration if the player
    // hides. The loop below refreshes the speed; the other two keep their starting values.
    m_LatestSpeedValue = {speeds.start, direction * speeds.start, speeds.start};
    agent.SetDestination(playerStart);

    for (int frame = 0; frame < FRAMES_BEFORE_CATCHING_UP; ++frame) {
        co_await NextFrame();
    }
    player = Ps();
    if (player != nullptr) {
        const glm::vec3 at = player->transform().position();
        // Puts the pedestrian level with the player and 11 units behind along z, keeping its own
        // x. With the player at z 50 it lands at z 39, so the distance is at least 11 and the loop
        // begins at the full start speed.
        transform().SetPosition(
            glm::vec3(transform().position().x, at.y, at.z - speeds.fullSpeedDistance));
    }
    if (copScript) {
        copScript->StartGetGun();
    }

    // A frozen pedestrian keeps running through this loop with its agent disabled, so thawing it
    // needs no new routine while the loop lasts.
    while (!dead) {
        player = Ps();
        if (player == nullptr) {
            break;
        }
        SetAnimVelocity(glm::length(agent.velocity()));
        const glm::vec3 target = player->transform().position();
        agent.SetDestination(target);
        const float distance = glm::distance(transform().position(), target);
        if (GCM::Instance != nullptr && GCM::Instance->gangMode) {
            const float crowd = static_cast<float>(player->activeAllies.size());
            // The more allies run with the player, the earlier the leap begins: none gives 3, 10
            // give 4, and 20 or more give 5. This replaces the runner's shorter distance of 2 as
            // well.
            speeds.catchDistance =
                glm::mix(CATCH_DISTANCE, GANG_CATCH_DISTANCE_MAX,
                         std::clamp(crowd / GANG_CROWD_FOR_MAX_DISTANCE, 0.0f, 1.0f));
        }
        const float speed = speeds.At(distance);
        agent.SetSpeed(speed);
        m_LatestSpeedValue.speed = speed;
        if (player->crossedLine) {
            Stop(false);
            LeaveChasers();
            co_return;
        }
        const bool onAnAlly =
            GCM::Instance != nullptr && GCM::Instance->gangMode && ClaimAnAlly(*player);
        if (onAnAlly || distance < speeds.catchDistance || player->dead) {
            break;
        }
        co_await NextFrame();
    }

    agent.SetEnabled(false);
    chasing = false;
    if (specialType == static_cast<int>(PedVisualType::Athletic)) {
        PlaySprintParticles(sprintPS.Get(), false);
    }
    player = Ps();
    if (dead) {
        LeaveChasers();
        co_return;
    }
    if (player == nullptr || player->dead) {
        Stop(true);
        LeaveChasers();
        co_return;
    }
    // Ice made while the loop ran ends the chase here, so a frozen pedestrian neither leaps nor
    // dies when the player is within reach.
    if (freezeFX) {
        LeaveChasers();
        co_return;
    }
    // Leap can also return early, on a lost player or a timeout, and Die follows in those cases
    // too.
    co_await Leap();
    Die(true);
    LeaveChasers();
}

engine::Routine PedestrianScript::Leap() {
    jumping = true;
    if (anim) {
        anim->SetTrigger("jumpOver");
        anim->SetTrigger(MF::RangeI(0, 2) == 0 ? "jumpDeath1" : "jumpDeath2");
    }
    FX::Play(&FX::jumpClip);
    co_await NextFrame();

    // The frame waited above lets the animator act on the triggers. Until jumpOver shows up on
    // layer 2 the time reads -1, which is below LEAP_END and keeps the loop going.
    float normalizedTime = AnimNormalizedTime("jumpOver", 2);
    Haptics::HapticVibrate(0);
    bool passed = false;
    if (engine::Puppet* ragdoll = puppet.Get()) {
        ragdoll->gameObject().SetActive(true);
    }
    float elapsed = 0.0f;
    while (normalizedTime < LEAP_END) {
        normalizedTime = AnimNormalizedTime("jumpOver", 2);
        PlayerScript* player = Ps();
        if (player == nullptr) {
            co_return;
        }
        const glm::vec3 own = transform().position();
        GangAllyScript* ally = allyTargets.position ? targetAlly.Get() : nullptr;
        const glm::vec3 target =
            ally != nullptr ? allyTargets.position(*ally) : player->transform().position();
        const float pace = ally != nullptr ? LEAP_AT_ALLY_SPEED : LEAP_AT_PLAYER_SPEED;
        // Turning is allowed early in the clip and while the target is more than 1 unit ahead;
        // after that the heading is fixed and a sidestep can make the leap miss. The weight grows
        // with GCM::sfm, so 2 gives 0.2 per step, and the cap of 1 prevents turning beyond the
        // target.
        if (target.z - own.z > LEAP_TURN_AHEAD && normalizedTime < LEAP_TURN_UNTIL) {
            const glm::quat towards = engine::LookRotation(target - own, glm::vec3(0, 1, 0));
            transform().SetRotation(glm::slerp(transform().rotation(), towards,
                                               std::min(1.0f, GCM::sfm * LEAP_TURN_RATE)));
        }
        transform().SetPosition(own + transform().forward() * player->speed * pace * GCM::sfm);
        const engine::Transform* hip = hips.Get();
        const glm::vec3 hipPosition = hip != nullptr ? hip->position() : transform().position();
        // The hip decides when the target is crossed, and passed makes the outcome be settled once
        // although the leap flies on.
        if (!passed && hipPosition.z > target.z) {
            passed = true;
            if (ally != nullptr) {
                LeapOnto(*ally);
            } else {
                LeapPast(*player, hipPosition);
            }
        }
        elapsed += engine::Time::deltaTime();
        if (elapsed > LEAP_TIMEOUT) {
            spdlog::warn("Pedestrian '{}' has no jumpOver state on layer 2; its leap ends",
                         gameObject().name);
            co_return;
        }
        co_await NextFrame();
    }
}

// Offers this position and a reach of 2 to each ally in turn and stops at the first claim that
// succeeds. Leap looks the stored ally up again every frame and aims at the player if it is gone.
bool PedestrianScript::ClaimAnAlly(const PlayerScript& player) {
    if (!allyTargets.claim) {
        return false;
    }
    for (const engine::Ref<GangAllyScript>& candidate : player.activeAllies) {
        GangAllyScript* ally = candidate.Get();
        if (ally != nullptr && allyTargets.claim(*ally, transform().position(), ALLY_REACH)) {
            targetAlly = candidate;
            return true;
        }
    }
    return false;
}

void PedestrianScript::LeapOnto(GangAllyScript& ally) {
    if (allyTargets.knockDown) {
        allyTargets.knockDown(ally, transform().forward());
    }
    Haptics::HapticVibrate(2);
}

void PedestrianScript::LeapPast(PlayerScript& player, const glm::vec3 hipPosition) {
    // The sideways gap alone is measured, since the hip has just passed the player along z. Player
    // x 1.0 against hip x 1.5 gives 0.5, close enough to kill; hip x 1.7 gives 0.7, a miss.
    const float gap = std::abs(player.transform().position().x - hipPosition.x);
    if (gap < LEAP_KILL_WIDTH && !player.dead && !player.crossedLine && !player.onFever) {
        if (player.puppet && player.mainRigidBodies.size() > 1 && player.mainRigidBodies[1]) {
            FX::Play(&FX::slap1, player.mainRigidBodies[1]->transform().position());
        }
        player.DieOf("chaser", true);
        Haptics::HapticVibrate(3);
        player.PuppetFlyTranslator(transform().forward(), LEAP_PUSH_SPEED, LEAP_PUSH_FRACTION);
        return;
    }
    if (player.dead) {
        return;
    }
    const bool laugh = MF::randomChance(LAUGH_CHANCE);
    const engine::Ref<engine::Transform> over =
        hips ? hips : engine::Ref<engine::Transform>(&transform());
    FX::PlayMissReaction(over, !laugh);
    if (laugh) {
        FX::PlayLaughReaction(0);
    }
}

// A freeze hides a pedestrian that is leaping, or that has fallen and is not chasing, and puts a
// chasing one in ice. A thaw acts on those that hold ice, so hidden ones stay hidden.
void PedestrianScript::OnFreeze(const bool enable) {
    if (dead) {
        return;
    }
    if (enable) {
        if (jumping || (!chasing && fell)) {
            // Routines end with the object, so a hidden leap or slide stays over.
            gameObject().SetActive(false);
        } else if (chasing) {
            freezeFX = MakeFreezeEffect();
            Stop(false);
        }
        return;
    }
    engine::GameObject* ice = freezeFX.Get();
    if (ice == nullptr) {
        return;
    }
    engine::World::Current().Destroy(ice);
    freezeFX = nullptr;
    if (anim) {
        anim->SetSpeed(1.0f);
    }
    // Reverses what Stop did at the freeze: the flag, the agent and, for a cop, the report to the
    // score display. The animator speed was restored just above.
    chasing = true;
    Handler().SetEnabled(true);
    if (cop && PlusPointScript::Instance != nullptr) {
        PlusPointScript::Instance->CopChanged(true);
    }
}

engine::GameObject* PedestrianScript::MakeFreezeEffect() {
    const FreezeRV* const freeze = FreezeRV::Instance();
    const std::string effect = freeze != nullptr ? freeze->FreezeFX : std::string();
    engine::GameObject* ice = nullptr;
    if (!effect.empty()) {
        ice = engine::Instantiate(effect, transform().position(), transform().rotation(),
                                  &transform());
    }
    if (ice == nullptr) {
        // The frozen state lives on this object's presence, so it is made bare if need be.
        spdlog::warn("Pedestrian '{}' freezes without ice: no template '{}'", gameObject().name,
                     effect);
        ice = engine::World::Current().CreateGameObject("Freeze");
        ice->transform().SetParent(&transform(), false);
    }
    return ice;
}

void PedestrianScript::FreezeAll(const bool enable) {
    for (PedestrianScript* pedestrian :
         engine::World::Current().FindObjectsOfType<PedestrianScript>(true)) {
        pedestrian->OnFreeze(enable);
    }
}

} // namespace game
