/*
 * Owns the navmesh and the crowd, and connects both to the agents and obstacles registered here.
 * Build replaces everything, then puts the known agents back and marks the obstacles for cutting.
 * In the Navigation phase of a frame, obstacle changes go in first, then Transforms are read, the
 * crowd steps and the results are written back. Agents and obstacles are held as plain pointers,
 * so they must be removed before they are destroyed.
 */
#include "engine/nav/NavMeshWorld.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/detail/NavGeometry.h"
#include "engine/nav/detail/NavMeshBuilder.h"
#include "engine/nav/detail/NavMeshWorldImpl.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr glm::vec4 POLYGON_COLOR{0.0f, 0.75f, 1.0f, 0.5f};
constexpr glm::vec4 AGENT_COLOR{1.0f, 0.85f, 0.0f, 1.0f};

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

NavMeshWorld::NavMeshWorld() : impl_(std::make_unique<Impl>()) {}

// Agents can outlive this object; with index -1 they report being off the navmesh and make no
// calls through it.
NavMeshWorld::~NavMeshWorld() {
    for (NavMeshAgent* agent : impl_->agents) {
        agent->crowdIndex_ = -1;
    }
}

bool NavMeshWorld::Build(World& world, const NavMeshSurface& surface) {
    // Clearing first means a failed build leaves no navmesh rather than the old one.
    Clear();
    const detail::NavGeometry geometry = detail::CollectGeometry(world, surface);
    impl_->data = detail::BuildNavMeshData(geometry, surface.settings);
    if (impl_->data == nullptr || !impl_->MakeCrowd(maxAgents_)) {
        // The data may have been built even though the crowd failed, and hasNavMesh() looks only
        // at the data.
        impl_->data.reset();
        return false;
    }
    builtBy_ = &surface;
    for (NavMeshAgent* agent : impl_->agents) {
        // The navmesh knows ground points, so the offset comes off: a Transform at height 1.5 with
        // offset 1 stands at 0.5.
        const glm::vec3 feet = agent->transform().position() - glm::vec3(0, agent->baseOffset(), 0);
        // The new crowd knows nothing of earlier targets, so an agent that still has a destination
        // asks again.
        if (impl_->Join(*agent, feet) && agent->hasDestination_) {
            RequestDestination(*agent, agent->destination_);
        }
    }
    for (NavMeshObstacle* obstacle : impl_->obstacles) {
        obstacle->carvedReferences_.clear();
        obstacle->pending_ = true;
    }
    // Starts on the pending obstacles now instead of waiting for the next Navigation phase.
    impl_->UpdateObstacles();
    return true;
}

void NavMeshWorld::Clear() {
    // Agents leave while the crowd still exists; it is destroyed further down.
    for (NavMeshAgent* agent : impl_->agents) {
        impl_->Leave(*agent);
    }
    for (NavMeshObstacle* obstacle : impl_->obstacles) {
        // The handles belong to the data about to go, so they are forgotten and the obstacle is
        // marked to be cut afresh. Queued removals are dropped for the same reason.
        obstacle->carvedReferences_.clear();
        obstacle->pending_ = true;
    }
    impl_->removedObstacles.clear();
    impl_->crowd.reset();
    impl_->data.reset();
    ++impl_->navMeshVersion;
    builtBy_ = nullptr;
}

bool NavMeshWorld::hasNavMesh() const {
    return impl_->data != nullptr;
}

bool NavMeshWorld::SamplePosition(glm::vec3 position, float maxDistance, glm::vec3& onMesh) const {
    // Written as a negated `>` so that a NaN distance is refused too.
    if (!Finite(position) || !(maxDistance > 0.0f)) {
        return false;
    }
    glm::vec3 nearest;
    // A limit per axis is not a radius: with 2, a point 2 away on both x and z is 2.83 away, so
    // the true distance is checked as well.
    if (impl_->Nearest(position, glm::vec3(maxDistance), nearest) == 0 ||
        glm::distance(nearest, position) > maxDistance) {
        return false;
    }
    onMesh = nearest;
    return true;
}

void NavMeshWorld::SetMaxAgents(int count) {
    // Takes effect at the next Build, which sizes the crowd; at least one place is kept.
    maxAgents_ = std::max(1, count);
}

std::vector<DebugLine> NavMeshWorld::DebugLines() const {
    std::vector<DebugLine> lines;
    if (impl_->data == nullptr) {
        return lines;
    }
    const dtNavMesh& mesh = *impl_->data->navMesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // Detour's tile array has a fixed size, and slots without a header hold no tile.
        if (tile == nullptr || tile->header == nullptr) {
            continue;
        }
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* from = &tile->verts[poly.verts[v] * 3];
                // The remainder closes the outline: in a polygon of 4, vertex 3 joins back to
                // vertex 0. Vertices are three floats each, hence the times 3.
                const float* to = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                lines.push_back(
                    {{from[0], from[1], from[2]}, {to[0], to[1], to[2]}, POLYGON_COLOR});
            }
        }
    }
    for (const NavMeshAgent* agent : impl_->agents) {
        // Registered agents without a place have no crowd entry to draw.
        if (agent->crowdIndex_ < 0) {
            continue;
        }
        const dtCrowdAgent* member = impl_->crowd->getAgent(agent->crowdIndex_);
        const glm::vec3 at(member->npos[0], member->npos[1], member->npos[2]);
        const glm::vec3 velocity(member->vel[0], member->vel[1], member->vel[2]);
        // The line ends where the agent would be after one second at this velocity.
        lines.push_back({at, at + velocity, AGENT_COLOR});
        lines.push_back({at, at + glm::vec3(0, agent->height(), 0), AGENT_COLOR});
    }
    return lines;
}

void NavMeshWorld::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Navigation || impl_->data == nullptr) {
        return;
    }
    // Obstacles and moved Transforms go in before the step so that it works with the current
    // state.
    impl_->UpdateObstacles();
    impl_->PushTransformsIn();
    const float deltaTime = Time::deltaTime();
    // While time stands still the crowd is not stepped, but Transforms are still exchanged.
    if (deltaTime > 0.0f) {
        impl_->StepCrowd(deltaTime);
    }
    impl_->PullTransformsOut(deltaTime);
}

void NavMeshWorld::AddAgent(NavMeshAgent& agent) {
    // Registered even without a navmesh, so that a later Build can place the agent.
    impl_->agents.push_back(&agent);
    if (impl_->data != nullptr) {
        impl_->Join(agent, agent.transform().position() - glm::vec3(0, agent.baseOffset(), 0));
    }
}

void NavMeshWorld::RemoveAgent(NavMeshAgent& agent) {
    // Leaves the crowd before its pointer is dropped from the list.
    impl_->Leave(agent);
    std::erase(impl_->agents, &agent);
}

void NavMeshWorld::AddObstacle(NavMeshObstacle& obstacle) {
    obstacle.pending_ = true;
    obstacle.carvedReferences_.clear();
    impl_->obstacles.push_back(&obstacle);
}

void NavMeshWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
    // The handles are copied to a queue because the obstacle may be gone by the time they are
    // processed. Without a navmesh they refer to nothing.
    if (impl_->data != nullptr) {
        impl_->removedObstacles.insert(impl_->removedObstacles.end(),
                                       obstacle.carvedReferences_.begin(),
                                       obstacle.carvedReferences_.end());
    }
    obstacle.carvedReferences_.clear();
    obstacle.pending_ = false;
    std::erase(impl_->obstacles, &obstacle);
}

void NavMeshWorld::ObstacleChanged(NavMeshObstacle& obstacle) {
    obstacle.pending_ = true;
}

bool NavMeshWorld::WarpAgent(NavMeshAgent& agent, glm::vec3 position) {
    const glm::vec3 ground = position - glm::vec3(0, agent.baseOffset(), 0);
    // An agent already in the crowd is moved; one without a place joins at that point.
    const bool placed =
        agent.crowdIndex_ >= 0 ? impl_->Relocate(agent, ground, false) : impl_->Join(agent, ground);
    if (!placed) {
        return false;
    }
    // The crowd's own position is read back, as it can differ from the requested one after
    // snapping to the navmesh.
    const dtCrowdAgent* member = impl_->crowd->getAgent(agent.crowdIndex_);
    agent.transform().SetPosition(glm::vec3(member->npos[0], member->npos[1], member->npos[2]) +
                                  glm::vec3(0, agent.baseOffset(), 0));
    // Recorded so that this write is not later mistaken for someone else moving the Transform.
    agent.writtenPosition_ = agent.transform().position();
    return true;
}

bool NavMeshWorld::RequestDestination(NavMeshAgent& agent, glm::vec3 destination) {
    glm::vec3 target;
    const dtPolyRef reference = impl_->NearestDestination(destination, target);
    if (reference == 0) {
        // Warns once until a request succeeds, so asking every frame does not flood the log.
        if (!agent.warnedOffMesh_) {
            spdlog::warn("agent '{}': destination ({}, {}, {}) is off the navmesh; ignored",
                         agent.gameObject().name, destination.x, destination.y, destination.z);
            agent.warnedOffMesh_ = true;
        }
        // A refused request leaves the previous destination and movement as they were.
        return false;
    }
    agent.warnedOffMesh_ = false;
    // Keeps the point as asked, not the snapped target, so resuming or rebuilding searches from it
    // again.
    agent.destination_ = destination;
    agent.hasDestination_ = true;
    // A stopped agent only remembers the destination.
    if (!agent.isStopped_) {
        impl_->MoveTarget(agent, reference, target);
    }
    return true;
}

void NavMeshWorld::StopAgent(NavMeshAgent& agent) {
    // Clears the crowd's target but not hasDestination_, which SetStopped needs for resuming. The
    // agent must be in the crowd.
    impl_->crowd->resetMoveTarget(agent.crowdIndex_);
}

void NavMeshWorld::ClearDestination(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0) {
        impl_->crowd->resetMoveTarget(agent.crowdIndex_);
    }
}

void NavMeshWorld::SetAgentVelocity(NavMeshAgent& agent, glm::vec3 velocity) {
    // Detour returns null for an index outside the crowd, so an agent without a place is left
    // alone.
    if (dtCrowdAgent* member = impl_->crowd->getEditableAgent(agent.crowdIndex_)) {
        member->vel[0] = velocity.x;
        member->vel[1] = velocity.y;
        member->vel[2] = velocity.z;
    }
}

glm::vec3 NavMeshWorld::AgentVelocity(const NavMeshAgent& agent) const {
    // The crowd is used without a test, so a navmesh must exist; NavMeshAgent checks isOnNavMesh()
    // before calling.
    const dtCrowdAgent* member = impl_->crowd->getAgent(agent.crowdIndex_);
    return member != nullptr ? glm::vec3(member->vel[0], member->vel[1], member->vel[2])
                             : glm::vec3(0.0f);
}

} // namespace engine
