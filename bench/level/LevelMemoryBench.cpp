#include "MainSceneRun.h"
#include "game/core/CanvasScript.h"
#include "game/core/GamePhase.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using level_bench::MainSceneRun;

// Long enough for the street to move, the crowd to walk and effects to be made and dropped.
constexpr int FRAMES_PER_ATTEMPT = 300;
constexpr double KB_PER_MB = 1024.0;

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / KB_PER_MB;
}

// state.range(0) level attempts in one session (start, run a while, reload), for the peak
// resident memory it leaves; run alone, since the peak is the whole process's.
void BM_LevelReloadMemory(benchmark::State& state) {
    const int attempts = static_cast<int>(state.range(0));
    for (auto _ : state) {
        MainSceneRun run;
        run.Load(0);
        for (int attempt = 0; attempt < attempts; ++attempt) {
            run.StartRun();
            run.world().StepFixed(FRAMES_PER_ATTEMPT);
            if (game::CanvasScript::Instance == nullptr) {
                state.SkipWithError("no canvas to reload from");
                return;
            }
            game::CanvasScript::Instance->Reload();
            run.StepToFirstFrame();
            if (!game::GamePhase::Menu()) {
                state.SkipWithError("the reload did not reach the menu");
                return;
            }
        }
    }
    state.counters["peakRssMB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_LevelReloadMemory)->Arg(10)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
