/*
 * Measures rebuilding a road with its curbs on the same RoadCreator, plus one world step after
 * each build. The object, its "Curbs" child and the dimensions are set up once, outside the timed
 * loop.
 */
#include "engine/core/World.h"
#include "game/level/RoadCreator.h"

#include <benchmark/benchmark.h>

namespace {

// A 350-long road: the length of a first level.
void BM_RoadBuild(benchmark::State& state) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Road");
    world.CreateGameObject("Curbs", &object->transform());
    auto* road = object->AddComponent<game::RoadCreator>();
    road->yMax = 1.2f;
    road->interval = 30.0f;
    road->plankLength = 1.0f;
    road->bordBottom = -0.6f;
    road->length = 350.0f;
    road->width = 9.0f;
    for (auto _ : state) {
        road->Build();
        benchmark::DoNotOptimize(road->curbMesh());
        // The step is inside the loop, so whatever the world does after a rebuild counts towards
        // the result.
        world.StepFixed();
    }
}
BENCHMARK(BM_RoadBuild)->Unit(benchmark::kMicrosecond);

} // namespace
