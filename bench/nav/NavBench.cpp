/*
 * Measures the two main navigation costs on the same synthetic street: building the navmesh from
 * scene geometry, and stepping a crowd of agents that chase a moving target. The crowd benchmark
 * needs a successful build before it adds agents, and it runs untimed frames before measuring.
 */
#include "BenchStreet.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWorld.h"

#include <benchmark/benchmark.h>

namespace {

using nav_bench::Street;

void BM_NavMeshBuild(benchmark::State& state) {
    // The street is made once, so the loop times repeated builds over unchanged geometry.
    Street street;
    for (auto _ : state) {
        const bool built = street.surface->BuildNavMesh();
        benchmark::DoNotOptimize(built);
        if (!built) {
            state.SkipWithError("no navmesh");
            break;
        }
    }
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

// Chasers spread along the street all heading for a target running up it at 9 per second, with
// the medium avoidance quality a phone build uses.
void BM_CrowdUpdate(benchmark::State& state) {
    Street street;
    if (!street.surface->BuildNavMesh()) {
        state.SkipWithError("no navmesh");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::NavMeshAgent*> chasers;
    for (int i = 0; i < count; ++i) {
        // With 300 chasers, z runs from 5 to about 274, which keeps them all on the road.
        const float z = 5.0f + static_cast<float>(i) * 0.9f;
        engine::GameObject* chaser = street.world.CreateGameObject("chaser");
        chaser->transform().SetPosition(
            {static_cast<float>(i % 7) - 3.0f, nav_bench::RoadHeight(z), z});
        auto* agent = chaser->AddComponent<engine::NavMeshAgent>();
        agent->SetSpeed(10.0f);
        agent->SetAcceleration(20.0f);
        agent->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::Medium);
        chasers.push_back(agent);
    }
    engine::NavMeshWorld& navigation = street.world.GetService<engine::NavMeshWorld>();
    float targetZ = 0.0f;
    const auto frame = [&] {
        // At 60 frames a second, 0.15 a frame makes 9 units per second. The target returns to 0
        // before it would pass z = 298.
        targetZ = targetZ + 0.15f > nav_bench::ROAD_LENGTH - 2.0f ? 0.0f : targetZ + 0.15f;
        const glm::vec3 target(0.0f, nav_bench::RoadHeight(targetZ), targetZ);
        for (engine::NavMeshAgent* chaser : chasers) {
            // Destinations are renewed every frame, so the cost of asking for a new path is part
            // of the measurement.
            chaser->SetDestination(target);
        }
        street.world.Step(1.0f / 60.0f);
    };
    // One simulated second passes untimed, so the chasers are already under way when measuring
    // starts.
    for (int i = 0; i < 60; ++i) {
        frame();
    }
    for (auto _ : state) {
        frame();
    }
    benchmark::DoNotOptimize(navigation.hasNavMesh());
}
BENCHMARK(BM_CrowdUpdate)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
