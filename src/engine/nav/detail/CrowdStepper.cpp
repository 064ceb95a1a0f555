/*
 * Carries the walking agents of a Detour crowd through one frame, handing each result on in the
 * crowd's own agent fields. A target becomes a corridor of polygons, the corridor yields corners,
 * the corners a desired velocity (dvel), avoidance turns that into nvel, and the acceleration
 * limit, collision pushes and navmesh surface settle vel and npos. Init must have succeeded before
 * Step is called. Step rebuilds walking_ and walkingIndex_ as parallel lists, while memory_ is
 * indexed by the agent's slot in the crowd, so mixing the two kinds of index reads another agent's
 * memory.
 */
#include "engine/nav/detail/CrowdStepper.h"

#include <DetourCommon.h>
#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine::detail {

namespace {

// Nodes of the stepper's own search, enough for a path across a long street.
constexpr int QUERY_NODES = 2048;
// Longest path an agent keeps, as the crowd's corridors hold.
constexpr int MAX_PATH = 256;
// Paths planned per frame; the rest wait their turn, walking their old path meanwhile.
constexpr int PLANS_PER_FRAME = 6;
// Polygons ahead checked when the navmesh changed under a path.
constexpr int PATH_LOOKAHEAD = 10;
// A partial path is planned again this often, in case the way has opened.
constexpr float PARTIAL_REPLAN_SECONDS = 1.0f;
// Shortest wait between two topology clean-ups of one path.
constexpr float TOPOLOGY_SECONDS = 0.5f;
// Agents the proximity grid returns at most for one agent's neighbourhood.
constexpr int GRID_QUERY_AGENTS = 32;
// Neighbours are collected every this many frames, a share of the crowd each frame.
constexpr int NEIGHBOUR_FRAMES = 2;
// Avoidance is sampled every this many frames for an agent with company, a share of the crowd
// each frame; in between it keeps the last answer, turned to its new heading.
constexpr int AVOIDANCE_FRAMES = 2;
// Corners are found again once the agent moved this far since they were found...
constexpr float CORNER_REFRESH_DISTANCE = 0.4f;
// ... or whenever it is this close to the first of them, where it turns...
constexpr float CORNER_NEAR_DISTANCE = 1.0f;
// ... and at least every this many frames.
constexpr int CORNER_MAX_AGE = 8;
// A boundary is fetched again once the agent moved this share of its query range.
constexpr float BOUNDARY_REFRESH_SHARE = 0.25f;
// Rounds of pushing overlapping agents apart, and how much of an overlap each round removes.
constexpr int COLLISION_ROUNDS = 4;
constexpr float COLLISION_RESOLVE = 0.7f;

// The two waiting states belong to the crowd's own path queue. Here they count as plain requests,
// because PlanRequests answers each with one complete search.
bool IsPlanning(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Stays true while a plan is pending, which lets an agent go on steering along its old corridor
// until its turn comes.
bool HasPathTarget(unsigned char state) {
    return state != DT_CROWDAGENT_TARGET_NONE && state != DT_CROWDAGENT_TARGET_FAILED &&
           state != DT_CROWDAGENT_TARGET_VELOCITY;
}

} // namespace

// Keeps plain pointers to the crowd, its filter and the navmesh, so these must outlive the stepper
// or Init must run again. On false the stepper must not be stepped.
bool CrowdStepper::Init(dtCrowd& crowd, dtNavMesh& navMesh, float maxAgentRadius) {
    crowd_ = &crowd;
    checkedOnce_ = false;
    frame_ = 0;
    // Filter 0 serves every query made here, whatever filter type an agent's parameters name.
    filter_ = crowd.getFilter(0);
    query_.reset(dtAllocNavMeshQuery());
    grid_.reset(dtAllocProximityGrid());
    avoidance_.reset(dtAllocObstacleAvoidanceQuery());
    const int agents = crowd.getAgentCount();
    // An agent's box is at most two radii wide and a grid cell three, so a box touches at most two
    // cells along each axis. That is four entries per agent, hence agents * 4, as long as no
    // radius exceeds maxAgentRadius.
    if (query_ == nullptr || dtStatusFailed(query_->init(&navMesh, QUERY_NODES)) ||
        grid_ == nullptr || !grid_->init(agents * 4, maxAgentRadius * 3.0f) ||
        avoidance_ == nullptr ||
        !avoidance_->init(DT_CROWDAGENT_MAX_NEIGHBOURS, DT_CROWDAGENT_MAX_NEIGHBOURS + 2)) {
        spdlog::error("navmesh: the crowd stepper could not be made");
        return false;
    }
    // Half sizes of the box searched when ground or a target must be found again: a largest radius
    // of 0.5 gives 1.0 to each side and 0.75 up and down.
    dtVset(placementExtents_, maxAgentRadius * 2.0f, maxAgentRadius * 1.5f, maxAgentRadius * 2.0f);
    // getAgentCount is the crowd's capacity, not the number of active agents, so every slot has
    // its entry and agents may come and go without resizing.
    memory_.assign(static_cast<size_t>(agents), Memory{});
    walking_.reserve(static_cast<size_t>(agents));
    walkingIndex_.reserve(static_cast<size_t>(agents));
    path_.resize(MAX_PATH);
    return true;
}

// Each stage finishes for the whole crowd before the next begins, since later stages read what
// earlier ones wrote for neighbours. The version is only compared for equality, so it may jump or
// wrap.
void CrowdStepper::Step(float deltaTime, unsigned navMeshVersion) {
    ++frame_;
    // Runs before the walking list is gathered because CheckPaths can take an agent out of the
    // walking state.
    if (!checkedOnce_ || navMeshVersion != checkedVersion_) {
        CheckPaths();
        checkedVersion_ = navMeshVersion;
        checkedOnce_ = true;
    }
    walking_.clear();
    walkingIndex_.clear();
    for (int i = 0; i < crowd_->getAgentCount(); ++i) {
        dtCrowdAgent* agent = crowd_->getEditableAgent(i);
        if (agent->active && agent->state == DT_CROWDAGENT_STATE_WALKING) {
            walking_.push_back(agent);
            walkingIndex_.push_back(i);
        }
    }
    for (dtCrowdAgent* agent : walking_) {
        if (agent->targetState == DT_CROWDAGENT_TARGET_VALID) {
            agent->targetReplanTime += deltaTime;
            // The timer restarts with each plan, so an agent whose goal stays out of reach asks
            // about once a second. It keeps its partial corridor meanwhile.
            if (agent->partial && agent->targetReplanTime > PARTIAL_REPLAN_SECONDS &&
                agent->corridor.getLastPoly() != agent->targetRef) {
                agent->targetState = DT_CROWDAGENT_TARGET_REQUESTING;
            }
        }
    }
    PlanRequests();
    OptimizeTopology(deltaTime);
    FillGrid();
    for (size_t i = 0; i < walking_.size(); ++i) {
        UpdateSurroundings(*walking_[i], walkingIndex_[i]);
    }
    for (size_t i = 0; i < walking_.size(); ++i) {
        dtCrowdAgent& agent = *walking_[i];
        if (HasPathTarget(agent.targetState)) {
            UpdateCorners(agent, memory_[static_cast<size_t>(walkingIndex_[i])]);
        }
        Steer(agent);
    }
    // A separate loop, because avoidance reads the desired velocity of neighbours and Steer must
    // have set it for all of them first.
    for (size_t i = 0; i < walking_.size(); ++i) {
        Avoid(*walking_[i], walkingIndex_[i]);
    }
    // Limits the change of velocity, not the speed. With an acceleration of 8 and a frame of 0.02
    // s the most is 0.16, so a wanted change of 4 is scaled by 0.04 and takes many frames.
    for (dtCrowdAgent* agent : walking_) {
        const float most = agent->params.maxAcceleration * deltaTime;
        float change[3];
        dtVsub(change, agent->nvel, agent->vel);
        const float size = dtVlen(change);
        if (size > most) {
            dtVscale(change, change, most / size);
        }
        dtVadd(agent->vel, agent->vel, change);
        // Below this speed the agent is brought to a full stop, so a tiny leftover velocity does
        // not make it creep.
        if (dtVlen(agent->vel) > 0.0001f) {
            dtVmad(agent->npos, agent->npos, agent->vel, deltaTime);
        } else {
            dtVset(agent->vel, 0.0f, 0.0f, 0.0f);
        }
    }
    // Must come before the surface step: the pushes ignore the navmesh and may carry an agent over
    // an edge, and MoveAlongSurface brings it back.
    ResolveCollisions();
    for (dtCrowdAgent* agent : walking_) {
        MoveAlongSurface(*agent);
    }
}

// Repairs each walking agent in order: the polygon underfoot, then the target, then the path
// between them. It goes over the crowd's slots itself, as walking_ still holds last frame's
// agents.
void CrowdStepper::CheckPaths() {
    for (int i = 0; i < crowd_->getAgentCount(); ++i) {
        dtCrowdAgent& agent = *crowd_->getEditableAgent(i);
        if (!agent.active || agent.state != DT_CROWDAGENT_STATE_WALKING) {
            continue;
        }
        // A reset boundary has its centre far away, so the distance test in UpdateSurroundings
        // fetches the walls again this frame.
        agent.boundary.reset();
        // No real path has a count of -1, so UpdateCorners sees a changed path and drops the
        // corners found on the old polygons.
        memory_[static_cast<size_t>(i)].cornersPathCount = -1;
        bool replan = false;
        const dtPolyRef first = agent.corridor.getFirstPoly();
        if (!query_->isValidPolyRef(first, filter_)) {
            // The ground under the agent was rebuilt: find it again nearby.
            dtPolyRef found = 0;
            float onMesh[3];
            // Leaves found at 0 when no polygon lies within the box.
            query_->findNearestPoly(agent.npos, placementExtents_, filter_, &found, onMesh);
            if (found == 0) {
                // The agent is now left out of walking_, and nothing in this class sets it walking
                // again.
                agent.state = DT_CROWDAGENT_STATE_INVALID;
                agent.corridor.reset(0, agent.npos);
                agent.partial = false;
                continue;
            }
            // Puts the new polygon at the front and a null one behind it, so the corridor is
            // broken there. That is why a new plan is needed even if the rest of the path
            // survived.
            agent.corridor.fixPathStart(found, onMesh);
            dtVcopy(agent.npos, onMesh);
            replan = true;
        }
        if (HasPathTarget(agent.targetState) && !query_->isValidPolyRef(agent.targetRef, filter_)) {
            float onMesh[3];
            agent.targetRef = 0;
            query_->findNearestPoly(agent.targetPos, placementExtents_, filter_, &agent.targetRef,
                                    onMesh);
            if (agent.targetRef != 0) {
                dtVcopy(agent.targetPos, onMesh);
                replan = true;
            } else {
                // With no ground near the target the goal is given up: the corridor shrinks to the
                // polygon underfoot, Steer then wants no movement, and the agent brakes to a stop.
                agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
                agent.partial = false;
                agent.targetState = DT_CROWDAGENT_TARGET_NONE;
            }
        }
        if (!agent.corridor.isValid(PATH_LOOKAHEAD, query_.get(), filter_)) {
            replan = true;
        }
        // Cuts the corridor at its first invalid polygon so the agent can walk the part that still
        // holds while it waits for a plan. An agent without a path target needs none, as
        // MoveAlongSurface resets its corridor.
        if (replan && HasPathTarget(agent.targetState)) {
            agent.corridor.trimInvalidPath(agent.corridor.getFirstPoly(), agent.npos, query_.get(),
                                           filter_);
            agent.targetState = DT_CROWDAGENT_TARGET_REQUESTING;
        }
    }
}

// Serves requests in index order and counts failed searches too, so the cost of a frame stays
// bounded. Twenty requests made at once are answered over four frames: 6, 6, 6 and 2.
void CrowdStepper::PlanRequests() {
    int planned = 0;
    for (size_t i = 0; i < walking_.size() && planned < PLANS_PER_FRAME; ++i) {
        dtCrowdAgent& agent = *walking_[i];
        if (!IsPlanning(agent.targetState)) {
            continue;
        }
        ++planned;
        int count = 0;
        const dtStatus status =
            query_->findPath(agent.corridor.getFirstPoly(), agent.targetRef, agent.npos,
                             agent.targetPos, filter_, path_.data(), &count, MAX_PATH);
        agent.targetReplanTime = 0.0f;
        // A failed target no longer counts as a path target: the agent brakes, its corridor is
        // reset after the move, and no step here asks again.
        if (dtStatusFailed(status) || count == 0) {
            agent.targetState = DT_CROWDAGENT_TARGET_FAILED;
            continue;
        }
        float target[3];
        dtVcopy(target, agent.targetPos);
        // A search that cannot reach the target, or runs out of nodes or room, still returns a
        // path toward it, ending on another polygon.
        const bool partial = path_[count - 1] != agent.targetRef;
        // The corridor's target must lie on its last polygon, so a partial path ends at the point
        // there closest to the goal. agent.targetPos keeps the real goal for the next plan.
        if (partial) {
            query_->closestPointOnPoly(path_[count - 1], agent.targetPos, target, nullptr);
        }
        agent.corridor.setCorridor(target, path_.data(), count);
        agent.boundary.reset();
        agent.partial = partial;
        agent.targetState = DT_CROWDAGENT_TARGET_VALID;
        memory_[static_cast<size_t>(walkingIndex_[i])].cornersPathCount = -1;
    }
}

// Improves at most one corridor per frame, that of the agent waiting longest, so the local search
// never costs more than one agent's worth. On a tie the lower index goes first.
void CrowdStepper::OptimizeTopology(float deltaTime) {
    dtCrowdAgent* longest = nullptr;
    for (dtCrowdAgent* agent : walking_) {
        if ((agent->params.updateFlags & DT_CROWD_OPTIMIZE_TOPO) == 0 ||
            agent->targetState != DT_CROWDAGENT_TARGET_VALID) {
            continue;
        }
        agent->topologyOptTime += deltaTime;
        if (agent->topologyOptTime >= TOPOLOGY_SECONDS &&
            (longest == nullptr || agent->topologyOptTime > longest->topologyOptTime)) {
            longest = agent;
        }
    }
    if (longest != nullptr) {
        longest->corridor.optimizePathTopology(query_.get(), filter_);
        longest->topologyOptTime = 0.0f;
    }
}

// The grid is flat, over x and z only; agents on different floors are told apart in
// CollectNeighbours. Ids are unsigned shorts, so slot numbers must fit in 16 bits.
void CrowdStepper::FillGrid() {
    grid_->clear();
    for (size_t i = 0; i < walking_.size(); ++i) {
        const dtCrowdAgent& agent = *walking_[i];
        const float radius = agent.params.radius;
        grid_->addItem(static_cast<unsigned short>(walkingIndex_[i]), agent.npos[0] - radius,
                       agent.npos[2] - radius, agent.npos[0] + radius, agent.npos[2] + radius);
    }
}

void CrowdStepper::UpdateSurroundings(dtCrowdAgent& agent, int index) {
    const float range = agent.params.collisionQueryRange;
    const float refresh = range * BOUNDARY_REFRESH_SHARE;
    // Compares squares to save a root. With a range of 4 the walls are fetched again after 1 unit
    // of movement.
    if (dtVdist2DSqr(agent.npos, agent.boundary.getCenter()) > refresh * refresh) {
        agent.boundary.update(agent.corridor.getFirstPoly(), agent.npos, range, query_.get(),
                              filter_);
    }
    // Uses the crowd slot rather than the place in walking_, so an agent's turn does not shift
    // when others stop or start. In the skipped frame neis keeps its old entries, which is why
    // their users check each neighbour's state again.
    if ((index + frame_) % NEIGHBOUR_FRAMES == 0) {
        CollectNeighbours(agent, index);
    }
}

// Rebuilds the list by insertion, in order of distance. The grid gives candidates from overlapping
// cells, the agent itself included, so each is tested again here.
void CrowdStepper::CollectNeighbours(dtCrowdAgent& agent, int index) {
    const float range = agent.params.collisionQueryRange;
    unsigned short ids[GRID_QUERY_AGENTS];
    const int found =
        grid_->queryItems(agent.npos[0] - range, agent.npos[2] - range, agent.npos[0] + range,
                          agent.npos[2] + range, ids, GRID_QUERY_AGENTS);
    agent.nneis = 0;
    for (int i = 0; i < found; ++i) {
        if (ids[i] == index) {
            continue;
        }
        const dtCrowdAgent& other = *crowd_->getAgent(ids[i]);
        float difference[3];
        dtVsub(difference, agent.npos, other.npos);
        // Height difference at which two bodies no longer overlap: for heights of 2 and 1 it is
        // 1.5, so someone on a bridge is no neighbour of someone below it.
        if (std::fabs(difference[1]) >= (agent.params.height + other.params.height) * 0.5f) {
            continue;
        }
        difference[1] = 0.0f;
        // This is a squared distance, and neis stores it squared as well.
        const float distance = dtVlenSqr(difference);
        if (distance > range * range) {
            continue;
        }
        // Keep the nearest few, nearest first.
        int at = agent.nneis;
        while (at > 0 && agent.neis[at - 1].dist > distance) {
            --at;
        }
        if (at >= DT_CROWDAGENT_MAX_NEIGHBOURS) {
            continue;
        }
        // When the list is full the farthest entry is overwritten by the shift. With squared
        // distances 1, 4, 9 held and 2 arriving, at is 1 and last is 3, so 9 and 4 move up and the
        // list reads 1, 2, 4, 9.
        const int last = std::min(agent.nneis, DT_CROWDAGENT_MAX_NEIGHBOURS - 1);
        for (int j = last; j > at; --j) {
            agent.neis[j] = agent.neis[j - 1];
        }
        agent.neis[at].idx = ids[i];
        agent.neis[at].dist = distance;
        agent.nneis = std::min(agent.nneis + 1, DT_CROWDAGENT_MAX_NEIGHBOURS);
    }
}

// Compares the corridor with what was noted at the last search and otherwise leaves the corners in
// the agent as they are. Steer relies on them, so it must run after this.
void CrowdStepper::UpdateCorners(dtCrowdAgent& agent, Memory& memory) {
    const dtPathCorridor& corridor = agent.corridor;
    const bool pathChanged = memory.cornersPathCount != corridor.getPathCount() ||
                             memory.cornersFirstPoly != corridor.getFirstPoly() ||
                             memory.cornersLastPoly != corridor.getLastPoly() ||
                             dtVdistSqr(memory.cornersTarget, corridor.getTarget()) > 1e-8f;
    const bool moved = dtVdist2DSqr(memory.cornersFrom, agent.npos) >
                       CORNER_REFRESH_DISTANCE * CORNER_REFRESH_DISTANCE;
    // Close to a corner the search runs every frame, so a corner is dropped as soon as it is
    // reached and the agent does not turn back to it.
    const bool nearTurn = agent.ncorners == 0 || dtVdist2DSqr(agent.cornerVerts, agent.npos) <
                                                     CORNER_NEAR_DISTANCE * CORNER_NEAR_DISTANCE;
    // Counted before the test and zeroed by a search, so a search in frame 0 is followed by one in
    // frame 8 at the latest.
    ++memory.cornersAge;
    if (pathChanged || moved || nearTurn || memory.cornersAge >= CORNER_MAX_AGE) {
        agent.ncorners =
            agent.corridor.findCorners(agent.cornerVerts, agent.cornerFlags, agent.cornerPolys,
                                       DT_CROWDAGENT_MAX_CORNERS, query_.get(), filter_);
        dtVcopy(memory.cornersFrom, agent.npos);
        dtVcopy(memory.cornersTarget, corridor.getTarget());
        memory.cornersPathCount = corridor.getPathCount();
        memory.cornersFirstPoly = corridor.getFirstPoly();
        memory.cornersLastPoly = corridor.getLastPoly();
        memory.cornersAge = 0;
    }
    // May shorten the corridor after its shape was noted above; the next frame then finds a
    // difference and searches the corners again.
    if ((agent.params.updateFlags & DT_CROWD_OPTIMIZE_VIS) && agent.ncorners > 0) {
        // Looks toward the second corner if there is one, otherwise the first: three corners give
        // index 1, a single one gives 0.
        const float* next = &agent.cornerVerts[std::min(1, agent.ncorners - 1) * 3];
        agent.corridor.optimizePathVisibility(next, agent.params.pathOptimizationRange,
                                              query_.get(), filter_);
    }
}

// Sets only the wish, dvel and desiredSpeed. Both start at zero, so each early return means
// standing still and the agent slows within its acceleration limit.
void CrowdStepper::Steer(dtCrowdAgent& agent) const {
    dtVset(agent.dvel, 0.0f, 0.0f, 0.0f);
    agent.desiredSpeed = 0.0f;
    // In this mode targetPos holds a velocity, not a place.
    if (agent.targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
        dtVcopy(agent.dvel, agent.targetPos);
        agent.desiredSpeed = dtVlen(agent.targetPos);
        return;
    }
    if (!HasPathTarget(agent.targetState) || agent.ncorners == 0) {
        return;
    }
    // Aim past the next corner a little when turns are anticipated, so the agent rounds it.
    float direction[3];
    dtVsub(direction, agent.cornerVerts, agent.npos);
    direction[1] = 0.0f;
    if ((agent.params.updateFlags & DT_CROWD_ANTICIPATE_TURNS) && agent.ncorners > 1) {
        const float* after = &agent.cornerVerts[3];
        float beyond[3];
        dtVsub(beyond, after, agent.npos);
        beyond[1] = 0.0f;
        const float toNext = dtVlen(direction);
        const float toAfter = dtVlen(beyond);
        if (toAfter > 0.001f) {
            dtVscale(beyond, beyond, 1.0f / toAfter);
        }
        // Subtracting part of the way to the second corner swings the aim to the outside of the
        // turn. From the origin with corners at (4, 0) and (4, 4), the aim becomes about (2.59,
        // -1.41).
        direction[0] -= beyond[0] * toNext * 0.5f;
        direction[2] -= beyond[2] * toNext * 0.5f;
    }
    const float length = dtVlen(direction);
    if (length < 1e-5f) {
        return;
    }
    dtVscale(direction, direction, 1.0f / length);
    // Slow down over the last two radii of the path.
    const float slowDown = agent.params.radius * 2.0f;
    // Starting at the full distance means no slowing unless the corners found reach the end of the
    // path; a last corner without the end flag is just a turn.
    float toGoal = slowDown;
    const int last = agent.ncorners - 1;
    if (agent.cornerFlags[last] & DT_STRAIGHTPATH_END) {
        toGoal = std::min(dtVdist2D(agent.npos, &agent.cornerVerts[last * 3]), slowDown);
    }
    // desiredSpeed stays at the maximum while only dvel is slowed. With a radius of 0.5, an agent
    // 0.25 from the goal wants a quarter of its speed.
    agent.desiredSpeed = agent.params.maxSpeed;
    dtVscale(agent.dvel, direction, agent.desiredSpeed * toGoal / slowDown);
}

void CrowdStepper::Avoid(dtCrowdAgent& agent, int index) {
    if ((agent.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) == 0) {
        dtVcopy(agent.nvel, agent.dvel);
        return;
    }
    Memory& memory = memory_[static_cast<size_t>(index)];
    // The same sum decides whose neighbours are collected, and both periods are 2, so sampling
    // falls in the frame with fresh neighbours. An agent with no stored answer does not skip its
    // turn.
    if ((index + frame_) % AVOIDANCE_FRAMES != 0 && memory.avoided) {
        KeepAvoidance(agent, memory);
        return;
    }
    // One query object serves all agents, so the obstacles of the previous one must be cleared
    // first.
    avoidance_->reset();
    for (int i = 0; i < agent.nneis; ++i) {
        const dtCrowdAgent& other = *crowd_->getAgent(agent.neis[i].idx);
        if (other.active && other.state == DT_CROWDAGENT_STATE_WALKING && &other != &agent) {
            avoidance_->addCircle(other.npos, other.params.radius, other.vel, other.dvel);
        }
    }
    for (int i = 0; i < agent.boundary.getSegmentCount(); ++i) {
        const float* segment = agent.boundary.getSegment(i);
        // Walls are one-sided: only those facing the agent matter.
        if (dtTriArea2D(agent.npos, segment, segment + 3) >= 0.0f) {
            avoidance_->addSegment(segment, segment + 3);
        }
    }
    if (avoidance_->getObstacleCircleCount() == 0 && avoidance_->getObstacleSegmentCount() == 0) {
        // Nothing near: the way it wants to go is the answer.
        dtVcopy(agent.nvel, agent.dvel);
        // Forgets the old turn, so that it is not applied after the obstacle has gone and the next
        // frame looks again.
        memory.avoided = false;
        return;
    }
    avoidance_->sampleVelocityAdaptive(
        agent.npos, agent.params.radius, agent.desiredSpeed, agent.vel, agent.dvel, agent.nvel,
        crowd_->getObstacleAvoidanceParams(agent.params.obstacleAvoidanceType));
    memory.avoided = true;
    memory.avoidanceTurn = TurnBetween(agent.dvel, agent.nvel);
    // Measured against desiredSpeed, the value KeepAvoidance multiplies by. A standing agent gets
    // 0 instead of a division by zero.
    memory.avoidanceShare = agent.desiredSpeed > 0.0001f
                                ? std::hypot(agent.nvel[0], agent.nvel[2]) / agent.desiredSpeed
                                : 0.0f;
}

// The angle is not brought into half a turn either way: from 170 to -170 degrees gives -340, not
// 20. That is harmless because it only ends up in a sine and cosine, where both mean the same.
float CrowdStepper::TurnBetween(const float* from, const float* to) {
    return std::atan2(to[2], to[0]) - std::atan2(from[2], from[0]);
}

// If the last answer was 30 degrees off at 3 of a desired 4, the share is 0.75; an agent now
// heading for 90 degrees at 4 gets 120 degrees at 3.
void CrowdStepper::KeepAvoidance(dtCrowdAgent& agent, const Memory& memory) {
    // The same turn away from, and share of, the way it wants to go now.
    const float heading = std::atan2(agent.dvel[2], agent.dvel[0]) + memory.avoidanceTurn;
    const float speed = agent.desiredSpeed * memory.avoidanceShare;
    dtVset(agent.nvel, std::cos(heading) * speed, 0.0f, std::sin(heading) * speed);
}

// Each round works out all pushes from the same positions and only then applies them, so no agent
// reacts to a neighbour already moved in that round. Only agents in neis are considered.
void CrowdStepper::ResolveCollisions() {
    for (int round = 0; round < COLLISION_ROUNDS; ++round) {
        for (size_t i = 0; i < walking_.size(); ++i) {
            dtCrowdAgent& agent = *walking_[i];
            dtVset(agent.disp, 0.0f, 0.0f, 0.0f);
            float weight = 0.0f;
            for (int n = 0; n < agent.nneis; ++n) {
                const dtCrowdAgent& other = *crowd_->getAgent(agent.neis[n].idx);
                if (!other.active || other.state != DT_CROWDAGENT_STATE_WALKING ||
                    &other == &agent) {
                    continue;
                }
                float away[3];
                dtVsub(away, agent.npos, other.npos);
                away[1] = 0.0f;
                const float reach = agent.params.radius + other.params.radius;
                const float squared = dtVlenSqr(away);
                if (squared > reach * reach) {
                    continue;
                }
                const float distance = std::sqrt(squared);
                float push = 0.0f;
                // At this distance there is no usable direction, and the division below would blow
                // up.
                if (distance < 0.0001f) {
                    // On top of each other: part sideways, the later agent to the other side.
                    const bool later = walkingIndex_[i] > agent.neis[n].idx;
                    // Of agents 3 and 7 at one spot, 3 takes side 1 and 7 takes -1, so with the
                    // same desired velocity they part in opposite directions.
                    const float side = later ? -1.0f : 1.0f;
                    dtVset(away, -agent.dvel[2] * side, 0.0f, agent.dvel[0] * side);
                    push = 0.01f;
                } else {
                    // Each agent takes half the correction, and dividing by distance makes up for
                    // away not being a unit vector. With reach 1 and distance 0.8, push is 0.0875
                    // and each moves 0.07, so 0.06 of the 0.2 overlap is left for the next round.
                    push = (reach - distance) * 0.5f * COLLISION_RESOLVE / distance;
                }
                dtVmad(agent.disp, agent.disp, away, push);
                weight += 1.0f;
            }
            // The mean rather than the sum, so an agent pressed from several sides is not thrown
            // far in one round.
            if (weight > 0.0f) {
                dtVscale(agent.disp, agent.disp, 1.0f / weight);
            }
        }
        for (dtCrowdAgent* agent : walking_) {
            dtVadd(agent->npos, agent->npos, agent->disp);
        }
    }
}

// The corridor slides from its last position toward npos within the navmesh and updates its first
// polygons on the way. Its answer replaces npos, so both agree at the start of the next frame.
void CrowdStepper::MoveAlongSurface(dtCrowdAgent& agent) {
    agent.corridor.movePosition(agent.npos, query_.get(), filter_);
    dtVcopy(agent.npos, agent.corridor.getPos());
    // Without a path target the corridor would gather polygons as the agent is moved by velocity
    // or pushes, so it is cut back to the one underfoot.
    if (!HasPathTarget(agent.targetState)) {
        agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
        agent.partial = false;
    }
}

} // namespace engine::detail
