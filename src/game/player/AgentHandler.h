#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class NavMeshAgent;
}

namespace game {

// A character's navigation agent with guards, so that callers may stop it or give it a
// destination every frame without first asking whether it is enabled or on the navmesh.
// A character without an agent gets a handler that reads zeros and ignores every write.
class AgentHandler {
public:
    explicit AgentHandler(engine::NavMeshAgent* agent);

    engine::NavMeshAgent* agent() const { return agent_.Get(); }

    float speed() const;
    void SetSpeed(float speed);
    float acceleration() const;
    void SetAcceleration(float acceleration);
    float angularSpeed() const;
    void SetAngularSpeed(float degreesPerSecond);

    bool isStopped() const;
    // Only while enabled; stopping also zeroes the velocity so the agent halts at once.
    void SetStopped(bool stopped);

    bool enabled() const;
    void SetEnabled(bool enabled);

    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);

    // Only when the agent is enabled, on the navmesh and not stopped.
    void SetDestination(glm::vec3 position);

private:
    engine::Ref<engine::NavMeshAgent> agent_;
};

} // namespace game
