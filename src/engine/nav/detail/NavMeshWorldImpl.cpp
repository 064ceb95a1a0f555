#include "engine/nav/detail/NavMeshWorldImpl.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/time/Time.h"

#include <DetourCommon.h>
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// How far around a destination the navmesh is looked for: enough for a target in mid-jump.
constexpr glm::vec3 DESTINATION_EXTENTS{3.0f, 8.0f, 3.0f};
// How far from an agent's position the navmesh is looked for when it joins or is moved.
constexpr glm::vec3 PLACEMENT_EXTENTS{1.5f, 2.5f, 1.5f};
// Moves shorter than this slide along the surface; longer ones jump straight there.
constexpr float SLIDE_DISTANCE = 2.0f;
// A destination moved less than this slides the end of the current path instead of replanning.
constexpr float TARGET_SLIDE_DISTANCE = 1.5f;
// How close the slid end must come to the new destination for the slide to count.
constexpr float TARGET_SLIDE_TOLERANCE = 0.05f;
// A destination moved by less than this share of the agent's distance to it is left as it was:
// far away the change does not turn the agent, and it shrinks to nothing on arrival.
constexpr float TARGET_KEEP_SHARE = 0.02f;
// Well short of the slide distance, so a far agent's kept target slides on rather than drifting
// so far that its whole path is planned again.
constexpr float TARGET_KEEP_MOST = 1.0f;
// Each agent looks for a visible shortcut every this many frames, staggered across the crowd;
// the ray cast is a large part of a frame and a shortcut found a few frames late is not seen.
constexpr int SHORTCUT_FRAMES = 4;
// Requests queued in the tile cache before it must be worked through.
constexpr int OBSTACLE_BATCH = 32;
// Bound on tile cache updates per batch; each rebuilds one tile.
constexpr int MAX_CACHE_UPDATES = 4096;
// The crowd's room for agent size; bigger agents are shrunk to it.
constexpr float MAX_AGENT_RADIUS_FACTOR = 2.0f;
// Carved pieces are at most this much of a tile wide.
constexpr float PIECE_OF_TILE = 0.7f;
// Cos of the yaw change that makes a carved box follow its Transform (about 2 degrees).
constexpr float YAW_FOLLOW_COS = 0.9994f;

glm::vec3 ToGlm(const float* v) {
    return {v[0], v[1], v[2]};
}

float YawOf(const Transform& transform) {
    const glm::vec3 forward = transform.forward();
    return std::atan2(forward.x, forward.z);
}

} // namespace

dtPolyRef NavMeshWorld::Impl::Nearest(glm::vec3 position, glm::vec3 halfExtents,
                                      glm::vec3& onMesh) const {
    if (data == nullptr) {
        return 0;
    }
    dtPolyRef reference = 0;
    float nearest[3] = {position.x, position.y, position.z};
    const dtStatus status = data->query->findNearestPoly(&position.x, &halfExtents.x, &data->filter,
                                                         &reference, nearest);
    if (dtStatusFailed(status) || reference == 0) {
        return 0;
    }
    onMesh = ToGlm(nearest);
    return reference;
}

dtPolyRef NavMeshWorld::Impl::NearestDestination(glm::vec3 destination, glm::vec3& onMesh) {
    DestinationLookup& last = lastDestination;
    if (last.frame == Time::frameCount() && last.navMeshVersion == navMeshVersion &&
        last.asked == destination) {
        onMesh = last.found;
        return last.reference;
    }
    last.reference = Nearest(destination, DESTINATION_EXTENTS, last.found);
    last.asked = destination;
    last.frame = Time::frameCount();
    last.navMeshVersion = navMeshVersion;
    onMesh = last.found;
    return last.reference;
}

bool NavMeshWorld::Impl::MakeCrowd(int maxAgents) {
    crowd.reset(dtAllocCrowd());
    const float maxRadius = data->settings.agentRadius * MAX_AGENT_RADIUS_FACTOR;
    if (crowd == nullptr || !crowd->init(maxAgents, maxRadius, data->navMesh.get())) {
        spdlog::error("navmesh: the crowd could not be made; agents stay off the navmesh");
        crowd.reset();
        return false;
    }
    crowd->getEditableFilter(0)->setIncludeFlags(detail::WALK_FLAG);
    crowd->getEditableFilter(0)->setExcludeFlags(0);
    // Low, medium, good and high quality: more samples of velocity around the agent. Medium, the
    // phone setting, samples one ring and refines once: about half the samples of two rings
    // refined twice, which crowds at phone counts cannot afford.
    const struct {
        unsigned char divisions, rings, depth;
    } qualities[] = {{5, 2, 1}, {5, 1, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        dtObstacleAvoidanceParams params{};
        params.velBias = 0.4f;
        params.weightDesVel = 2.0f;
        params.weightCurVel = 0.75f;
        params.weightSide = 0.75f;
        params.weightToi = 2.5f;
        params.horizTime = 2.5f;
        params.gridSize = 33;
        params.adaptiveDivs = qualities[i].divisions;
        params.adaptiveRings = qualities[i].rings;
        params.adaptiveDepth = qualities[i].depth;
        crowd->setObstacleAvoidanceParams(i, &params);
    }
    stepperReady = stepper.Init(*crowd, *data->navMesh, maxRadius);
    return true;
}

dtCrowdAgentParams NavMeshWorld::Impl::ParametersOf(const NavMeshAgent& agent) const {
    dtCrowdAgentParams params{};
    const float maxRadius = data->settings.agentRadius * MAX_AGENT_RADIUS_FACTOR;
    params.radius = std::clamp(agent.radius(), 0.01f, maxRadius);
    params.height = std::max(agent.height(), 0.01f);
    params.maxAcceleration = std::max(agent.acceleration(), 0.0f);
    params.maxSpeed = std::max(agent.speed(), 0.0f);
    // Neighbours and walls within five radii: enough to see the next agent over in a packed
    // street, while a wider ring only adds agents the avoidance never reaches in time.
    params.collisionQueryRange = params.radius * 5.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.separationWeight = 0.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (agent.obstacleAvoidanceType() != ObstacleAvoidanceType::None) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        params.obstacleAvoidanceType =
            static_cast<unsigned char>(static_cast<int>(agent.obstacleAvoidanceType()) - 1);
    }
    params.queryFilterType = 0;
    params.userData = const_cast<NavMeshAgent*>(&agent);
    return params;
}

bool NavMeshWorld::Impl::Join(NavMeshAgent& agent, glm::vec3 position) {
    if (crowd == nullptr) {
        return false;
    }
    glm::vec3 onMesh;
    if (Nearest(position, PLACEMENT_EXTENTS, onMesh) == 0) {
        spdlog::warn("agent '{}' at ({}, {}, {}) is not on the navmesh", agent.gameObject().name,
                     position.x, position.y, position.z);
        return false;
    }
    const dtCrowdAgentParams params = ParametersOf(agent);
    const int index = crowd->addAgent(&onMesh.x, &params);
    if (index < 0) {
        spdlog::warn("agent '{}': the crowd is full; it stays off the navmesh",
                     agent.gameObject().name);
        return false;
    }
    agent.crowdIndex_ = index;
    agent.parametersDirty_ = false;
    agent.writtenPosition_ = agent.transform().position();
    return true;
}

void NavMeshWorld::Impl::Leave(NavMeshAgent& agent) {
    if (crowd != nullptr && agent.crowdIndex_ >= 0) {
        crowd->removeAgent(agent.crowdIndex_);
    }
    agent.crowdIndex_ = -1;
}

bool NavMeshWorld::Impl::Relocate(NavMeshAgent& agent, glm::vec3 position, bool keepPath) {
    dtCrowdAgent* member = crowd->getEditableAgent(agent.crowdIndex_);
    if (member == nullptr) {
        return false;
    }
    const bool near = dtVdist(member->npos, &position.x) < SLIDE_DISTANCE;
    if (keepPath && near && member->state == DT_CROWDAGENT_STATE_WALKING &&
        member->corridor.movePosition(&position.x, data->query.get(), &data->filter)) {
        dtVcopy(member->npos, member->corridor.getPos());
        return true;
    }
    glm::vec3 onMesh;
    const dtPolyRef reference = Nearest(position, PLACEMENT_EXTENTS, onMesh);
    if (reference == 0) {
        spdlog::warn("agent '{}' moved to ({}, {}, {}), off the navmesh; it stays where it was",
                     agent.gameObject().name, position.x, position.y, position.z);
        return false;
    }
    member->corridor.reset(reference, &onMesh.x);
    member->boundary.reset();
    member->partial = false;
    member->topologyOptTime = 0.0f;
    member->targetReplanTime = 0.0f;
    member->nneis = 0;
    member->ncorners = 0;
    member->desiredSpeed = 0.0f;
    dtVcopy(member->npos, &onMesh.x);
    dtVset(member->dvel, 0, 0, 0);
    dtVset(member->nvel, 0, 0, 0);
    member->state = DT_CROWDAGENT_STATE_WALKING;
    crowd->resetMoveTarget(agent.crowdIndex_);
    if (keepPath && agent.hasDestination_ && !agent.isStopped_) {
        glm::vec3 target;
        if (const dtPolyRef targetReference = NearestDestination(agent.destination_, target)) {
            MoveTarget(agent, targetReference, target);
        }
    }
    return true;
}

void NavMeshWorld::Impl::MoveTarget(NavMeshAgent& agent, dtPolyRef reference, glm::vec3 target) {
    // A chased character moves its target a little every frame. Sliding the end of the path
    // along the surface, or updating a path still being planned, costs far less than planning
    // anew each frame; and planning anew each frame would never let a busy crowd finish.
    dtCrowdAgent* member = crowd->getEditableAgent(agent.crowdIndex_);
    if (member != nullptr && member->state == DT_CROWDAGENT_STATE_WALKING &&
        dtVdist(member->targetPos, &target.x) < TARGET_SLIDE_DISTANCE) {
        const unsigned char state = member->targetState;
        if (state == DT_CROWDAGENT_TARGET_VALID && !member->partial &&
            dtVdist(member->targetPos, &target.x) <
                std::min(TARGET_KEEP_SHARE * dtVdist(member->npos, member->targetPos),
                         TARGET_KEEP_MOST)) {
            return;
        }
        if (state == DT_CROWDAGENT_TARGET_VALID && !member->partial &&
            member->corridor.moveTargetPosition(&target.x, data->query.get(), &data->filter) &&
            dtVdist2D(member->corridor.getTarget(), &target.x) < TARGET_SLIDE_TOLERANCE) {
            dtVcopy(member->targetPos, member->corridor.getTarget());
            member->targetRef = member->corridor.getLastPoly();
            return;
        }
        const bool planning = state == DT_CROWDAGENT_TARGET_REQUESTING ||
                              state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                              state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
        if (planning) {
            // The stepper plans from the latest target whenever its turn comes; the crowd's own
            // search would be thrown off by a new polygon mid-way.
            if (stepperReady || reference == member->targetRef) {
                member->targetRef = reference;
                dtVcopy(member->targetPos, &target.x);
            }
            return;
        }
    }
    crowd->requestMoveTarget(agent.crowdIndex_, reference, &target.x);
}

void NavMeshWorld::Impl::PushTransformsIn() {
    const int frame = Time::frameCount();
    for (NavMeshAgent* agent : agents) {
        if (agent->crowdIndex_ < 0) {
            continue;
        }
        if (agent->parametersDirty_) {
            const dtCrowdAgentParams params = ParametersOf(*agent);
            crowd->updateAgentParameters(agent->crowdIndex_, &params);
            agent->parametersDirty_ = false;
        }
        if (dtCrowdAgent* member = crowd->getEditableAgent(agent->crowdIndex_)) {
            const bool look = (agent->crowdIndex_ + frame) % SHORTCUT_FRAMES == 0;
            member->params.updateFlags = static_cast<unsigned char>(
                look ? member->params.updateFlags | DT_CROWD_OPTIMIZE_VIS
                     : member->params.updateFlags & ~DT_CROWD_OPTIMIZE_VIS);
        }
        if (!agent->updatePosition) {
            continue;
        }
        const glm::vec3 position = agent->transform().position();
        if (glm::distance(position, agent->writtenPosition_) > 1e-4f) {
            Relocate(*agent, position - glm::vec3(0, agent->baseOffset(), 0), true);
            agent->writtenPosition_ = position;
        }
    }
}

void NavMeshWorld::Impl::StepCrowd(float deltaTime) {
    if (stepperReady) {
        stepper.Step(deltaTime, navMeshVersion);
    } else {
        crowd->update(deltaTime, nullptr);
    }
}

void NavMeshWorld::Impl::PullTransformsOut(float deltaTime) {
    for (NavMeshAgent* agent : agents) {
        if (agent->crowdIndex_ < 0) {
            continue;
        }
        const dtCrowdAgent* member = crowd->getAgent(agent->crowdIndex_);
        Transform& transform = agent->transform();
        if (agent->updatePosition) {
            transform.SetPosition(ToGlm(member->npos) + glm::vec3(0, agent->baseOffset(), 0));
            agent->writtenPosition_ = transform.position();
        }
        const glm::vec2 flat(member->vel[0], member->vel[2]);
        if (agent->updateRotation && glm::length(flat) > 0.1f && deltaTime > 0.0f) {
            const float current = YawOf(transform);
            const float wanted = std::atan2(flat.x, flat.y);
            const float turn = std::remainder(wanted - current, 2.0f * glm::pi<float>());
            const float most = glm::radians(agent->angularSpeed()) * deltaTime;
            const float yaw = current + std::clamp(turn, -most, most);
            transform.SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
        }
        if (agent->hasDestination_ && agent->stoppingDistance() > 0.0f &&
            member->targetState == DT_CROWDAGENT_TARGET_VALID) {
            const glm::vec2 toGoal(agent->destination_.x - member->npos[0],
                                   agent->destination_.z - member->npos[2]);
            if (glm::length(toGoal) <= agent->stoppingDistance()) {
                crowd->resetMoveTarget(agent->crowdIndex_);
            }
        }
    }
}

void NavMeshWorld::Impl::FlushObstacleRequests(int& pending) {
    if (pending == 0) {
        return;
    }
    ++navMeshVersion;
    bool upToDate = false;
    for (int i = 0; i < MAX_CACHE_UPDATES && !upToDate; ++i) {
        data->tileCache->update(0.0f, data->navMesh.get(), &upToDate);
    }
    if (!upToDate) {
        spdlog::warn("navmesh: obstacle changes still pending after {} tile rebuilds",
                     MAX_CACHE_UPDATES);
    }
    pending = 0;
}

void NavMeshWorld::Impl::CarveObstacle(NavMeshObstacle& obstacle, int& pending) {
    const Transform& transform = obstacle.transform();
    const glm::vec3 center = transform.TransformPoint(obstacle.center());
    const float clearance = data->settings.agentRadius;
    glm::vec3 half = glm::abs(obstacle.size() * transform.lossyScale()) * 0.5f;
    half += glm::vec3(clearance, 0.0f, clearance);
    half.y = std::max(half.y, data->cellHeight);
    const float yaw = YawOf(transform);
    obstacle.carvedCenter_ = center;
    obstacle.carvedYaw_ = yaw;
    obstacle.pending_ = false;
    // The tile cache carves a box into a few tiles only; pieces no wider than most of a tile
    // touch at most four each, so a box of any size is carved whole.
    const float tileWidth = static_cast<float>(data->tileSize) * data->cellSize;
    const float longest = tileWidth * PIECE_OF_TILE;
    const int across = std::max(1, static_cast<int>(std::ceil(2.0f * half.x / longest)));
    const int along = std::max(1, static_cast<int>(std::ceil(2.0f * half.z / longest)));
    const glm::vec3 pieceHalf(half.x / static_cast<float>(across), half.y,
                              half.z / static_cast<float>(along));
    const glm::quat turn = glm::angleAxis(yaw, glm::vec3(0, 1, 0));
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < along; ++j) {
            const glm::vec3 local(-half.x + pieceHalf.x * static_cast<float>(2 * i + 1), 0.0f,
                                  -half.z + pieceHalf.z * static_cast<float>(2 * j + 1));
            const glm::vec3 pieceCenter = center + turn * local;
            dtObstacleRef reference = 0;
            if (dtStatusFailed(data->tileCache->addBoxObstacle(&pieceCenter.x, &pieceHalf.x, yaw,
                                                               &reference))) {
                spdlog::warn("navmesh: obstacle on '{}' could not be carved whole (too many "
                             "obstacles?)",
                             obstacle.gameObject().name);
                return;
            }
            obstacle.carvedReferences_.push_back(reference);
            if (++pending >= OBSTACLE_BATCH) {
                FlushObstacleRequests(pending);
            }
        }
    }
}

void NavMeshWorld::Impl::UpdateObstacles() {
    int pending = 0;
    for (const unsigned reference : removedObstacles) {
        data->tileCache->removeObstacle(reference);
        if (++pending >= OBSTACLE_BATCH) {
            FlushObstacleRequests(pending);
        }
    }
    removedObstacles.clear();
    for (NavMeshObstacle* obstacle : obstacles) {
        const Transform& transform = obstacle->transform();
        const bool moved = !obstacle->carvedReferences_.empty() &&
                           (glm::distance(transform.TransformPoint(obstacle->center()),
                                          obstacle->carvedCenter_) > obstacle->moveThreshold ||
                            std::cos(YawOf(transform) - obstacle->carvedYaw_) < YAW_FOLLOW_COS);
        if (!obstacle->pending_ && !moved) {
            continue;
        }
        for (const unsigned reference : obstacle->carvedReferences_) {
            data->tileCache->removeObstacle(reference);
            if (++pending >= OBSTACLE_BATCH) {
                FlushObstacleRequests(pending);
            }
        }
        obstacle->carvedReferences_.clear();
        CarveObstacle(*obstacle, pending);
    }
    FlushObstacleRequests(pending);
}

} // namespace engine
