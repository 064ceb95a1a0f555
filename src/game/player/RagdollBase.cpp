/*
 * Gives characters that can be hurt or thrown a health value mirrored on a bar, access to their
 * navigation agent, and a timed throw. Awake builds the bar that SetHealth later shows, fills or
 * hides. PuppetFly slides the transform frame by frame, while FlungBody picks the physics body
 * that gets its single impulse.
 */
#include "game/player/RagdollBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/CanvasScript.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr float TRANSLATOR_FRACTION = 0.1f;

// Snapping to 0 within one step stops the value from crossing over and swinging back: 5 with step
// 2 goes 3, 1, 0, and -5 goes -3, -1, 0.
float MoveTowardsZero(const float value, const float maxStep) {
    if (std::abs(value) <= maxStep) {
        return 0.0f;
    }
    return value - std::copysign(maxStep, value);
}

} // namespace

AgentHandler& RagdollBase::Handler() {
    if (!handler_) {
        auto* const agent = GetComponent<engine::NavMeshAgent>();
        // The player steers itself; only the crowd is expected to walk by an agent.
        if (agent == nullptr && !player) {
            spdlog::warn("character '{}' has no navigation agent; its agent requests are ignored",
                         gameObject().name);
        }
        // The handler is kept even around a null agent, so the warning appears once per character
        // and an agent added later isn't picked up.
        handler_ = std::make_unique<AgentHandler>(agent);
    }
    return *handler_;
}

void RagdollBase::SetHealth(const float value) {
    health_ = std::clamp(value, 0.0f, 1.0f);
    if (health_ >= 1.0f) {
        return;
    }
    if (bar.object) {
        bar.object->SetActive(health_ > 0.0f);
    }
    if (bar.fill) {
        bar.fill->SetFillAmount(health_);
    }
}

void RagdollBase::Awake() {
    if (bar.templateName.empty()) {
        return;
    }
    engine::Transform* const parent =
        CanvasScript::Instance != nullptr ? CanvasScript::Instance->hbs.Get() : nullptr;
    engine::GameObject* const copy =
        engine::Instantiate(bar.templateName, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), parent);
    if (copy == nullptr) {
        spdlog::warn("health bar template '{}' is unknown; '{}' shows no bar", bar.templateName,
                     gameObject().name);
        return;
    }
    bar.Set(*copy);
}

// Gives null unless two bodies are listed and the root is active; an empty second entry falls back
// to this object's own Rigidbody, which may be missing too, so callers must check.
engine::Rigidbody* RagdollBase::FlungBody() const {
    if (mainRigidBodies.size() < 2) {
        return nullptr;
    }
    const engine::Rigidbody* const root = mainRigidBodies[0].Get();
    if (root == nullptr || !root->gameObject().activeInHierarchy()) {
        return nullptr;
    }
    if (engine::Rigidbody* const second = mainRigidBodies[1].Get()) {
        return second;
    }
    return GetComponent<engine::Rigidbody>();
}

engine::Routine RagdollBase::PuppetFly(const glm::vec3 direction, const float startSpeed,
                                       const float accelerationFraction) {
    // The loss per frame is a fixed part of the start speed: 2 with fraction 0.1 moves 2, 1.8, 1.6
    // and so on, reaching zero after about ten frames even if time is left.
    const float deceleration = startSpeed * accelerationFraction;
    float speed = startSpeed;
    // A double, so eighteen frames of 1/60 s reach 0.3 s instead of falling just short.
    double elapsed = 0.0;
    int frame = 0;
    while (elapsed < FLY_DURATION) {
        transform().Translate(direction * speed, engine::Space::World);
        speed = MoveTowardsZero(speed, deceleration);
        if (frame == 1) {
            if (engine::Rigidbody* const body = FlungBody()) {
                const float push = player ? PLAYER_FLY_PUSH : 1.0f;
                // Multiplying by the mass cancels it out of the impulse, so heavy and light bodies
                // gain the same speed: for start speed 1 and a unit direction, 16, or 48 for the
                // player.
                body->AddForce(direction * push * FLY_IMPULSE * startSpeed * body->mass(),
                               engine::ForceMode::Impulse);
            }
        }
        elapsed += engine::Time::smoothDeltaTime();
        ++frame;
        co_await engine::NextFrame();
    }
}

void RagdollBase::PuppetFlyTranslator(const glm::vec3 direction, const float startSpeed,
                                      float /*ignoredFraction*/) {
    StartRoutine(PuppetFly(direction, startSpeed, TRANSLATOR_FRACTION));
}

} // namespace game
