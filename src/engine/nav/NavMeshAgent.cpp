/*
 * Holds an agent's settings and destination and passes its requests to NavMeshWorld, which owns
 * the crowd that does the moving. Enabling registers the agent there, and crowdIndex_ tells
 * whether it has a place on the navmesh. Calls that need such a place do nothing without one,
 * except Warp, which can create it. Setters clean their values, and those that call
 * ParametersChanged only raise a flag.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshWorld.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// NaN and infinity become 0, as do negative values, so no bad number is stored.
float NonNegative(float value) {
    return std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
}

} // namespace

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::SetSpeed(float speed) {
    speed_ = NonNegative(speed);
    ParametersChanged();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    acceleration_ = NonNegative(acceleration);
    ParametersChanged();
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    angularSpeed_ = NonNegative(degreesPerSecond);
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    stoppingDistance_ = NonNegative(distance);
}

void NavMeshAgent::SetRadius(float radius) {
    radius_ = NonNegative(radius);
    ParametersChanged();
}

void NavMeshAgent::SetHeight(float height) {
    height_ = NonNegative(height);
    ParametersChanged();
}

void NavMeshAgent::SetBaseOffset(float offset) {
    // Unlike the other lengths this may be negative, which puts the Transform below the surface.
    baseOffset_ = std::isfinite(offset) ? offset : 0.0f;
}

void NavMeshAgent::SetObstacleAvoidanceType(ObstacleAvoidanceType type) {
    avoidance_ = type;
    ParametersChanged();
}

bool NavMeshAgent::isOnNavMesh() const {
    return crowdIndex_ >= 0;
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (!isOnNavMesh() || stopped == isStopped_) {
        return;
    }
    // Must be set before the request below, because RequestDestination starts no movement while
    // the agent is stopped.
    isStopped_ = stopped;
    NavMeshWorld& navigation = world().GetService<NavMeshWorld>();
    if (stopped) {
        navigation.StopAgent(*this);
    } else if (hasDestination_) {
        // Stopping cleared the crowd's target but kept destination_, so resuming has to ask for it
        // again.
        navigation.RequestDestination(*this, destination_);
    }
}

glm::vec3 NavMeshAgent::velocity() const {
    return isOnNavMesh() ? world().GetService<NavMeshWorld>().AgentVelocity(*this)
                         : glm::vec3(0.0f);
}

void NavMeshAgent::SetVelocity(glm::vec3 velocity) {
    if (!isOnNavMesh() || !Finite(velocity)) {
        return;
    }
    world().GetService<NavMeshWorld>().SetAgentVelocity(*this, velocity);
}

bool NavMeshAgent::SetDestination(glm::vec3 destination) {
    if (!isOnNavMesh()) {
        spdlog::debug("agent '{}' is not on the navmesh; destination ignored", gameObject().name);
        return false;
    }
    if (!Finite(destination)) {
        spdlog::warn("agent '{}': destination is not a finite point; ignored", gameObject().name);
        return false;
    }
    // For a stopped agent this stores the destination and still returns true; movement starts on
    // SetStopped(false).
    return world().GetService<NavMeshWorld>().RequestDestination(*this, destination);
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    if (isOnNavMesh()) {
        world().GetService<NavMeshWorld>().ClearDestination(*this);
    }
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    // Being on the navmesh is not required here, since WarpAgent adds an agent that has no place
    // yet.
    if (!isActiveAndEnabled() || !Finite(position)) {
        return false;
    }
    NavMeshWorld& navigation = world().GetService<NavMeshWorld>();
    if (!navigation.hasNavMesh()) {
        spdlog::warn("agent '{}': no navmesh to warp onto", gameObject().name);
        return false;
    }
    // Dropped before the attempt, so the destination is gone even when the warp fails.
    hasDestination_ = false;
    return navigation.WarpAgent(*this, position);
}

void NavMeshAgent::OnEnable() {
    world().GetService<NavMeshWorld>().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    // The service may no longer exist, so it is looked up and tested; the fields below are reset
    // either way.
    if (auto* navigation = world().FindService<NavMeshWorld>()) {
        navigation->RemoveAgent(*this);
    }
    // Reset after RemoveAgent, which still receives the agent with its slot number.
    crowdIndex_ = -1;
    hasDestination_ = false;
    isStopped_ = false;
}

void NavMeshAgent::ParametersChanged() {
    parametersDirty_ = true;
}

} // namespace engine
