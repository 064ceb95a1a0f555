#pragma once

#include "engine/core/Service.h"
#include "engine/nav/DebugLine.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class World;

// The World's navmesh (tiled, with carvable obstacles) and the crowd of agents on it. In the
// navigation phase of every frame it carves or opens obstacles that changed, then moves every
// agent by the frame's game time and writes their Transforms.
class NavMeshWorld : public Service {
public:
    static constexpr int DefaultMaxAgents = 512;

    NavMeshWorld();
    ~NavMeshWorld() override;
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    bool Build(World& world, const NavMeshSurface& surface);
    void Clear();
    bool hasNavMesh() const;
    // The surface the current navmesh came from, or none.
    const NavMeshSurface* builtBy() const { return builtBy_; }

    // The nearest navmesh point within `maxDistance` (horizontally and vertically).
    bool SamplePosition(glm::vec3 position, float maxDistance, glm::vec3& onMesh) const;

    // Agents beyond this many stay off the navmesh (logged); takes effect at the next build.
    int maxAgents() const { return maxAgents_; }
    void SetMaxAgents(int count);

    // Polygon edges of the navmesh and each agent's velocity, for the developer overlay.
    std::vector<DebugLine> DebugLines() const;

    void OnFrame(FramePhase phase) override;

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    struct Impl;

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    void ObstacleChanged(NavMeshObstacle& obstacle);
    bool WarpAgent(NavMeshAgent& agent, glm::vec3 position);
    bool RequestDestination(NavMeshAgent& agent, glm::vec3 destination);
    void StopAgent(NavMeshAgent& agent);
    void ClearDestination(NavMeshAgent& agent);
    void SetAgentVelocity(NavMeshAgent& agent, glm::vec3 velocity);
    glm::vec3 AgentVelocity(const NavMeshAgent& agent) const;

    std::unique_ptr<Impl> impl_;
    const NavMeshSurface* builtBy_ = nullptr;
    int maxAgents_ = DefaultMaxAgents;
};

} // namespace engine
