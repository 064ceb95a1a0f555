/*
 * Runs a dog as a chain of routines: Follow copies the owner's position, waits for the owner to
 * give chase, then awaits Chase, which awaits Leap. The navigation agent is on only during Chase;
 * the other stages write the transform themselves. Every ending goes through Stop, whose dead flag
 * the waiting loops check after each frame. A trigger hit can end any stage, paying the reward
 * and, for a glove, adding KnockBack.
 */
#include "game/dog/DogScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/core/GCM.h"
#include "game/core/MF.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/hud/PlusPointScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

bool PlayerDoneWith() {
    const PlayerScript* player = PlayerScript::Instance;
    return player == nullptr || player->crossedLine || player->dead;
}

} // namespace

void DogScript::Awake() {
    if (!anim) {
        anim = GetComponentInChildren<engine::Animator>();
    }
    handler = std::make_unique<AgentHandler>(GetComponent<engine::NavMeshAgent>());
}

void DogScript::Start() {
    // Follow places the dog directly, so the agent stays off until Chase needs it.
    handler->SetEnabled(false);
}

void DogScript::SetAnimBool(const char* name, const bool value) const {
    if (engine::Animator* animator = anim.Get()) {
        animator->SetBool(name, value);
    }
}

void DogScript::StartWalking(PedestrianScript& walker) {
    owner = &walker;
    transform().SetRotation(walker.transform().rotation());
    StartRoutine(Follow());
}

float DogScript::ChaseSpeedAt(const float distance) const {
    // With distances 3 and 11, a dog 7 units away gets 0.5 and runs midway between the two speeds.
    // Outside that range the clamp holds it at endSpeed or startSpeed.
    const float closeness = std::clamp((distance - minDst) / (maxDst - minDst), 0.0f, 1.0f);
    return MF::Lerp(endSpeed, startSpeed, closeness);
}

engine::Routine DogScript::Follow() {
    if (!followOnce) {
        followOnce = true;
        SetAnimBool("isWalking", true);
        offset = DOG_OFFSET;
    }
    while (!dead && owner && !owner->fell) {
        transform().SetPosition(owner->transform().position() + offset);
        co_await engine::NextFrame();
    }
    SetAnimBool("isWalking", false);
    // An owner that stays down (a bonus run, a crowded gang run) keeps its dog waiting.
    while (!dead && owner && !owner->chasing) {
        co_await engine::NextFrame();
    }
    if (!dead && owner) {
        co_await Chase();
    }
}

engine::Routine DogScript::Chase() {
    const PlayerScript* player = PlayerScript::Instance;
    if (player == nullptr) {
        Stop();
        co_return;
    }
    SetAnimBool("isRunning", true);
    // The player's speed is a step per frame, so the target frame rate turns it into units per
    // second. A speed of 0.1 at 60 frames gives 0.1 * 60 * 1.8 = 10.8 at the start and 7.2 close
    // by.
    startSpeed = player->speed * static_cast<float>(GCM::targetFrameRate) * DOG_START_SPEED_FACTOR;
    endSpeed = startSpeed / DOG_END_SPEED_DIVISOR;
    minDst = DOG_MIN_DISTANCE;
    maxDst = DOG_MAX_DISTANCE;
    handler->SetEnabled(true);
    handler->SetSpeed(startSpeed);
    handler->SetAcceleration(startSpeed);
    handler->SetDestination(player->transform().position());
    for (i = 0; i < DOG_CHASE_SETTLE_FRAMES; ++i) {
        co_await engine::NextFrame();
    }
    // The player can disappear during the settling frames, so the pointer read before them is not
    // reused.
    if (PlayerScript::Instance == nullptr) {
        Stop();
        co_return;
    }
    const glm::vec3 target = PlayerScript::Instance->transform().position();
    // The chase starts from a fixed gap: the dog keeps its x, takes the player's height and lands
    // maxDst behind along z. A player at z 50 puts it at 39.
    transform().SetPosition({transform().position().x, target.y, target.z - maxDst});
    transform().LookAt(target);
    handler->SetVelocity(MF::Normalized(transform().forward()) * handler->speed());

    while (!dead) {
        // This also covers a missing player, which is what allows the dereference below.
        if (PlayerDoneWith()) {
            Stop();
            co_return;
        }
        const glm::vec3 playerPosition = PlayerScript::Instance->transform().position();
        handler->SetDestination(playerPosition);
        const float distance = glm::distance(transform().position(), playerPosition);
        handler->SetSpeed(ChaseSpeedAt(distance));
        if (distance < minDst) {
            break;
        }
        co_await engine::NextFrame();
    }
    // A dog finished by a hazard on the way has nothing left to leap at.
    if (!dead) {
        co_await Leap();
    }
}

engine::Routine DogScript::Leap() {
    // The agent must be off here, or it would compete with the positions written by the leap.
    handler->SetEnabled(false);
    const float step = (PlayerScript::Instance != nullptr ? PlayerScript::Instance->speed : 0.0f) *
                       DOG_LEAP_STEP_FACTOR;
    const std::function<float(float)> curve =
        PlayerScript::Instance != nullptr ? PlayerScript::Instance->jumpCurve : nullptr;
    for (elapsed = 0.0f; elapsed < duration; elapsed += engine::Time::deltaTime()) {
        // The step is applied once per frame and is not scaled by delta time, while the leap's
        // length is measured in seconds.
        glm::vec3 position = transform().position() + transform().forward() * step;
        if (curve) {
            // The curve sets the absolute height and does not add to the current one, so the arc
            // starts from y 0 whatever the ground level.
            position.y = curve(elapsed / duration) * height;
        }
        transform().SetPosition(position);
        co_await engine::NextFrame();
    }
    Stop();
}

void DogScript::Stop() {
    if (dead) {
        return;
    }
    dead = true;
    // The delay leaves the object alive long enough for KnockBack, which runs for 0.3 seconds.
    engine::Destroy(&gameObject(), DOG_REMOVE_DELAY);
    SetAnimBool("isWalking", false);
    SetAnimBool("isRunning", false);
    handler->SetEnabled(false);
}

void DogScript::OnTriggerEnter(engine::Collider& other) {
    if (dead) {
        return;
    }
    if (other.gameObject().CompareTag("cutter")) {
        HitBy(other, false);
    } else if (other.gameObject().CompareTag("glove")) {
        HitBy(other, true);
    }
}

void DogScript::HitBy(const engine::Collider& hazard, const bool glove) {
    const glm::vec3 middle = MF::Median(transform().position(), hazard.transform().position());
    FX::Play(&FX::slap1, glm::vec3(middle.x, DOG_HIT_EFFECT_HEIGHT, middle.z));
    // Stopping first sets dead, so a second hazard cannot pay the reward again, and turns the
    // agent off before KnockBack moves the body.
    Stop();
    if (glove) {
        // A glove knocks the dog the way its parent faces; a glove without a parent uses its own
        // forward.
        const engine::Transform* arm = hazard.transform().parent();
        const glm::vec3 direction = arm != nullptr ? arm->forward() : hazard.transform().forward();
        StartRoutine(KnockBack(direction, DOG_GLOVE_SPEED));
    }
    if (PlusPointScript::Instance != nullptr) {
        PlusPointScript::Instance->PlayRiseString(transform().position() + glm::vec3(0, 1, 0),
                                                  "+" + std::to_string(reward), DOG_RISE_HEIGHT);
    }
    if (GCM::Instance != nullptr) {
        GCM::Instance->earned += reward;
    }
    Haptics::HapticVibrate(1);
    FX::Play(&FX::beingHitClip);
}

engine::Routine DogScript::KnockBack(const glm::vec3 direction, const float speed) {
    float current = speed;
    for (float knocked = 0.0f; knocked < DOG_KNOCK_SECONDS; knocked += engine::Time::deltaTime()) {
        transform().SetPosition(transform().position() + direction * current);
        // Each frame takes off a tenth of the starting speed: 1.25, 1.125, 1.0 and so on. The dog
        // slides about 6.9 units if ten frames fit into the time.
        current = std::max(0.0f, current - speed * DOG_KNOCK_DECAY);
        co_await engine::NextFrame();
    }
}

} // namespace game
