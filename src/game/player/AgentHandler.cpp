/*
 * Forwards calls to a navigation agent behind guards of growing strictness. Speeds, velocity and
 * the enabled switch need just an agent, stopping needs an enabled one, and a destination also
 * needs it on the navmesh and not stopped. A call that fails its guard is dropped and not
 * remembered, so the caller has to repeat it.
 */
#include "game/player/AgentHandler.h"

#include "engine/nav/NavMeshAgent.h"

namespace game {

AgentHandler::AgentHandler(engine::NavMeshAgent* agent) : agent_(agent) {}

float AgentHandler::speed() const {
    return agent_ ? agent_->speed() : 0.0f;
}

void AgentHandler::SetSpeed(const float speed) {
    if (agent_) {
        agent_->SetSpeed(speed);
    }
}

float AgentHandler::acceleration() const {
    return agent_ ? agent_->acceleration() : 0.0f;
}

void AgentHandler::SetAcceleration(const float acceleration) {
    if (agent_) {
        agent_->SetAcceleration(acceleration);
    }
}

float AgentHandler::angularSpeed() const {
    return agent_ ? agent_->angularSpeed() : 0.0f;
}

void AgentHandler::SetAngularSpeed(const float degreesPerSecond) {
    if (agent_) {
        agent_->SetAngularSpeed(degreesPerSecond);
    }
}

bool AgentHandler::isStopped() const {
    // Without an agent this reads true, unlike the other flag, which reads false.
    return agent_ ? agent_->isStopped() : true;
}

void AgentHandler::SetStopped(const bool stopped) {
    if (!enabled()) {
        return;
    }
    agent_->SetStopped(stopped);
    // Resuming leaves the velocity alone.
    if (stopped) {
        agent_->SetVelocity(glm::vec3(0.0f));
    }
}

bool AgentHandler::enabled() const {
    return agent_ && agent_->enabled();
}

void AgentHandler::SetEnabled(const bool enabled) {
    if (agent_) {
        agent_->SetEnabled(enabled);
    }
}

glm::vec3 AgentHandler::velocity() const {
    return agent_ ? agent_->velocity() : glm::vec3(0.0f);
}

void AgentHandler::SetVelocity(const glm::vec3 velocity) {
    if (agent_) {
        agent_->SetVelocity(velocity);
    }
}

void AgentHandler::SetDestination(const glm::vec3 position) {
    // enabled() comes first because it also rules out a missing agent before the dereferences.
    // After a stop, SetStopped(false) has to precede the new destination.
    if (enabled() && agent_->isOnNavMesh() && !agent_->isStopped()) {
        agent_->SetDestination(position);
    }
}

} // namespace game
