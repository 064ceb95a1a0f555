#pragma once

#include "engine/core/Component.h"
#include "engine/nav/ObstacleAvoidanceType.h"

#include <glm/glm.hpp>

namespace engine {

// Walks its Transform over the navmesh towards a destination, steering around other agents.
// Enabling the agent puts it on the navmesh at its Transform's position (or as soon as a
// navmesh is built); an agent not on the navmesh ignores destinations and stops until Warp
// puts it on. Writing the Transform's position of an enabled agent moves the agent there.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed() const { return speed_; }
    void SetSpeed(float speed);
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    // Degrees per second the Transform turns to face where it is going.
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond);
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // How far the Transform sits above the navmesh surface.
    float baseOffset() const { return baseOffset_; }
    void SetBaseOffset(float offset);
    ObstacleAvoidanceType obstacleAvoidanceType() const { return avoidance_; }
    void SetObstacleAvoidanceType(ObstacleAvoidanceType type);

    // Off: the agent still moves but leaves its Transform alone.
    bool updatePosition = true;
    bool updateRotation = true;

    bool isOnNavMesh() const;
    bool isStopped() const { return isStopped_; }
    // A stopped agent brakes and holds still; resuming goes on to the same destination.
    // Disabling the agent drops its path and its stop.
    void SetStopped(bool stopped);

    glm::vec3 velocity() const;
    // Sets the current velocity at once; steering carries on from it at `acceleration`, so
    // writing it every frame drives the agent by hand.
    void SetVelocity(glm::vec3 velocity);

    // False, with the request ignored, when the agent is not on the navmesh or no navmesh
    // lies near the destination.
    bool SetDestination(glm::vec3 destination);
    glm::vec3 destination() const { return destination_; }
    // Whether a destination is set; it stays set after arrival until ResetPath.
    bool hasPath() const { return hasDestination_; }
    void ResetPath();
    // Moves the agent to the nearest navmesh point, dropping its path.
    bool Warp(glm::vec3 position);

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class NavMeshWorld;

    void ParametersChanged();

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float baseOffset_ = 0.0f;
    ObstacleAvoidanceType avoidance_ = ObstacleAvoidanceType::High;
    bool isStopped_ = false;
    glm::vec3 destination_{0.0f};
    bool hasDestination_ = false;
    // The crowd slot while on the navmesh, -1 otherwise.
    int crowdIndex_ = -1;
    bool parametersDirty_ = false;
    // Where this agent last put its Transform, to tell when someone else moved it.
    glm::vec3 writtenPosition_{0.0f};
    bool warnedOffMesh_ = false;
};

} // namespace engine
