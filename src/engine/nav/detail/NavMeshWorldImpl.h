#pragma once

#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/detail/CrowdStepper.h"
#include "engine/nav/detail/NavMeshData.h"

#include <DetourCrowd.h>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

// The navmesh, its crowd, and the agents and obstacles enabled in the World, in the order they
// were enabled: the order every pass follows, so a run repeats exactly.
struct NavMeshWorld::Impl {
    std::unique_ptr<detail::NavMeshData> data;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    // Moves the crowd each frame at a fraction of the crowd's own update; when it cannot be
    // made, the crowd's own update does.
    detail::CrowdStepper stepper;
    bool stepperReady = false;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
    std::vector<unsigned> removedObstacles;

    // The last destination looked up, as a whole crowd often chases the same point.
    struct DestinationLookup {
        glm::vec3 asked{0.0f};
        glm::vec3 found{0.0f};
        dtPolyRef reference = 0;
        int frame = -1;
        unsigned navMeshVersion = 0;
    };
    DestinationLookup lastDestination;
    // Changes whenever polygons may have changed, so no lookup outlives them.
    unsigned navMeshVersion = 0;

    dtPolyRef NearestDestination(glm::vec3 destination, glm::vec3& onMesh);

    // The nearest navmesh polygon within the box; 0 when none.
    dtPolyRef Nearest(glm::vec3 position, glm::vec3 halfExtents, glm::vec3& onMesh) const;

    bool MakeCrowd(int maxAgents);
    bool Join(NavMeshAgent& agent, glm::vec3 position);
    void Leave(NavMeshAgent& agent);
    // Moves a crowd agent to a new position, along the surface when it is near.
    bool Relocate(NavMeshAgent& agent, glm::vec3 position, bool keepPath);
    void MoveTarget(NavMeshAgent& agent, dtPolyRef reference, glm::vec3 target);
    dtCrowdAgentParams ParametersOf(const NavMeshAgent& agent) const;

    void UpdateObstacles();
    void CarveObstacle(NavMeshObstacle& obstacle, int& pending);
    void FlushObstacleRequests(int& pending);

    void PushTransformsIn();
    void StepCrowd(float deltaTime);
    void PullTransformsOut(float deltaTime);
};

} // namespace engine
