#pragma once

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourProximityGrid.h>
#include <memory>
#include <vector>

namespace engine::detail {

// Moves the agents of a crowd by one frame in place of the crowd's own update: the same steps
// (plan, steer, avoid, collide, move along the surface), but the costly ones are redone only when
// their answer can have changed: corners when the agent moved or its path changed, neighbours
// every other frame for half the crowd in turn, path checks when the navmesh changed, and no
// avoidance sampling for an agent with nothing near. Agents are visited in index order, so a run
// repeats exactly.
class CrowdStepper {
public:
    bool Init(dtCrowd& crowd, dtNavMesh& navMesh, float maxAgentRadius);
    // `navMeshVersion` changes whenever polygons may have changed.
    void Step(float deltaTime, unsigned navMeshVersion);

private:
    // What the stepper remembers of each agent between frames.
    struct Memory {
        float cornersFrom[3] = {0.0f, 0.0f, 0.0f};
        float cornersTarget[3] = {0.0f, 0.0f, 0.0f};
        dtPolyRef cornersFirstPoly = 0;
        dtPolyRef cornersLastPoly = 0;
        int cornersPathCount = -1;
        int cornersAge = 0;
        // The last avoidance answer, as a turn from the desired heading and a share of its speed.
        bool avoided = false;
        float avoidanceTurn = 0.0f;
        float avoidanceShare = 1.0f;
    };

    void CheckPaths();
    void PlanRequests();
    void OptimizeTopology(float deltaTime);
    void FillGrid();
    void UpdateSurroundings(dtCrowdAgent& agent, int index);
    void CollectNeighbours(dtCrowdAgent& agent, int index);
    void UpdateCorners(dtCrowdAgent& agent, Memory& memory);
    void Steer(dtCrowdAgent& agent) const;
    void Avoid(dtCrowdAgent& agent, int index);
    static float TurnBetween(const float* from, const float* to);
    static void KeepAvoidance(dtCrowdAgent& agent, const Memory& memory);
    void ResolveCollisions();
    void MoveAlongSurface(dtCrowdAgent& agent);

    dtCrowd* crowd_ = nullptr;
    const dtQueryFilter* filter_ = nullptr;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_{nullptr, dtFreeNavMeshQuery};
    std::unique_ptr<dtProximityGrid, void (*)(dtProximityGrid*)> grid_{nullptr,
                                                                       dtFreeProximityGrid};
    std::unique_ptr<dtObstacleAvoidanceQuery, void (*)(dtObstacleAvoidanceQuery*)> avoidance_{
        nullptr, dtFreeObstacleAvoidanceQuery};
    std::vector<dtCrowdAgent*> walking_;
    std::vector<int> walkingIndex_;
    std::vector<Memory> memory_;
    std::vector<dtPolyRef> path_;
    float placementExtents_[3] = {0.0f, 0.0f, 0.0f};
    unsigned checkedVersion_ = 0;
    bool checkedOnce_ = false;
    int frame_ = 0;
};

} // namespace engine::detail
