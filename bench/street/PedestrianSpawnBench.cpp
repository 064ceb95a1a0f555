/*
 * Times the creation of one pedestrian from its template plus the Set call that configures it,
 * separately for types 0, 1 and 2. The content catalogue and the street templates are installed
 * before the first Instantiate.
 */
#include "content/ContentCatalogue.h"
#include "content/street/StreetTemplates.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "game/street/PedestrianScript.h"
#include "game/street/StreetTemplates.h"

#include <benchmark/benchmark.h>

namespace {

// A level's first frame makes about a hundred of these: body, rig, ragdoll and agent, then Set.
void BM_PedestrianSpawnAndSet(benchmark::State& state) {
    // Reseeding at the start gives each run the same sequence of random draws.
    engine::Random::InitState(3);
    if (!game::InstallContentCatalogue(content::MakeContentCatalogue())) {
        state.SkipWithError("the content catalogue is incomplete");
        return;
    }
    content::street::RegisterStreetTemplates();
    const int type = static_cast<int>(state.range(0));
    engine::World world;
    float z = 0.0f;
    for (auto _ : state) {
        engine::GameObject* object =
            engine::Instantiate(game::PEDESTRIAN_TEMPLATE, {0.0f, 0.0f, z});
        auto* pedestrian = object->GetComponent<game::PedestrianScript>();
        pedestrian->Set(type, -1.0f, 0);
        benchmark::DoNotOptimize(pedestrian->dest);
        z += 1.0f;
        // Removal is left out of the timing. It also keeps the world at one pedestrian, so later
        // iterations do not slow down as objects pile up.
        state.PauseTiming();
        world.DestroyImmediate(object);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PedestrianSpawnAndSet)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
