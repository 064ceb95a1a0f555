#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/dog/DogTuning.h"
#include "game/player/AgentHandler.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Animator;
class Collider;
} // namespace engine

namespace game {

class PedestrianScript;

// A dog that walks beside its owner, waits while the owner is down and joins the owner's chase,
// leaping at the player once close. Saws and spring gloves finish it, worth `reward`.
class DogScript : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<PedestrianScript> owner;
    std::unique_ptr<AgentHandler> handler;
    bool followOnce = false;
    bool dead = false;
    int reward = DOG_REWARD;

    glm::vec3 offset = DOG_OFFSET;
    float startSpeed = 0.0f;
    float endSpeed = 0.0f;
    float minDst = DOG_MIN_DISTANCE;
    float maxDst = DOG_MAX_DISTANCE;
    float duration = DOG_LEAP_SECONDS;
    float elapsed = 0.0f;
    float height = DOG_LEAP_HEIGHT;
    int i = 0;

    // Binds the dog to its owner, turns it the owner's way and starts following.
    void StartWalking(PedestrianScript& owner);
    // The dog is finished: it stops and is removed a little later. Only the first call counts.
    void Stop();
    // The chase speed at a distance from the player: startSpeed far off, endSpeed close by.
    float ChaseSpeedAt(float distance) const;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Follow();
    engine::Routine Chase();
    engine::Routine Leap();
    engine::Routine KnockBack(glm::vec3 direction, float speed);
    void SetAnimBool(const char* name, bool value) const;
    void HitBy(const engine::Collider& hazard, bool glove);
};

} // namespace game
