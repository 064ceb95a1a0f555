#include "MainSceneRun.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Window.h"
#include "game/core/CanvasScript.h"
#include "game/core/GamePhase.h"
#include "game/core/PerformanceManager.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <epoxy/gl.h>
#include <memory>

namespace {

using level_bench::MainSceneRun;
using Clock = std::chrono::steady_clock;

constexpr int CHASERS = 25;
// Below this many the frame no longer shows a full chase and the run is set up again.
constexpr int FEWEST_CHASERS = 20;
// Two seconds into the run: the street is moving and the camera has settled.
constexpr int FRAMES_BEFORE_CHASE = 120;
constexpr int FRAMES_FOR_CHASERS_TO_JOIN = 5;
// A reload normally follows a run that went on a while.
constexpr int FRAMES_BEFORE_RELOAD = 90;

double SecondsSince(const Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The first frame of the main scene at level index state.range(0), built in a fresh world
// each time, as at the program's start.
void BM_LevelBuild(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        MainSceneRun run;
        const Clock::time_point start = Clock::now();
        MainSceneRun::RequestLevel(level);
        run.StepToFirstFrame();
        state.SetIterationTime(SecondsSince(start));
        if (game::CanvasScript::Instance == nullptr || !game::GamePhase::Menu()) {
            state.SkipWithError("the main scene did not reach its menu");
            return;
        }
        state.counters["objects"] = static_cast<double>(run.world().objectCount());
    }
}
BENCHMARK(BM_LevelBuild)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->UseManualTime();

// No quality asked for: the game keeps the one it chose.
constexpr int GAME_QUALITY = -1;

// Loads the level, starts the run and, two seconds in, sets 25 pedestrians chasing.
bool SetUpChase(MainSceneRun& run, const int level, const int quality) {
    run.Load(level);
    if (quality != GAME_QUALITY && game::PerformanceManager::Instance != nullptr) {
        game::PerformanceManager::Instance->ForceQuality(quality);
    }
    run.StartRun();
    run.world().StepFixed(FRAMES_BEFORE_CHASE);
    run.StartChasers(CHASERS);
    run.world().StepFixed(FRAMES_FOR_CHASERS_TO_JOIN);
    return MainSceneRun::Running() && MainSceneRun::ChaserCount() >= FEWEST_CHASERS;
}

struct FrameTotals {
    double chasers = 0.0;
    double gpuWait = 0.0;
    double drawCalls = 0.0;
    double instances = 0.0;
    double triangles = 0.0;
    double frames = 0.0;
    int setUps = 0;
};

// One frame of a running level with 25 chasers; when the run ends or the chase thins out,
// the level is set up again outside the measured time. With a renderer, each frame also waits
// for the GL work it queued.
void MeasureChaseFrames(benchmark::State& state, MainSceneRun& run, const int level,
                        const engine::RenderService* renderer = nullptr,
                        const int quality = GAME_QUALITY) {
    FrameTotals totals;
    bool ready = false;
    for (auto _ : state) {
        if (!ready || !MainSceneRun::Running() || MainSceneRun::ChaserCount() < FEWEST_CHASERS) {
            ready = SetUpChase(run, level, quality);
            ++totals.setUps;
            if (!ready) {
                state.SkipWithError("no chase of 20 or more could be set up");
                return;
            }
        }
        const Clock::time_point start = Clock::now();
        run.world().StepFixed();
        double waited = 0.0;
        if (renderer != nullptr) {
            const Clock::time_point submitted = Clock::now();
            glFinish();
            waited = SecondsSince(submitted);
        }
        state.SetIterationTime(SecondsSince(start));
        totals.chasers += MainSceneRun::ChaserCount();
        totals.gpuWait += waited;
        if (renderer != nullptr) {
            totals.drawCalls += renderer->stats().drawCalls;
            totals.instances += renderer->stats().instances;
            totals.triangles += renderer->stats().triangles;
        }
        totals.frames += 1.0;
    }
    if (totals.frames > 0.0) {
        state.counters["chasers"] = totals.chasers / totals.frames;
        state.counters["setUps"] = totals.setUps;
        if (renderer != nullptr) {
            state.counters["glFinishMs"] = 1000.0 * totals.gpuWait / totals.frames;
            state.counters["drawCalls"] = totals.drawCalls / totals.frames;
            state.counters["instances"] = totals.instances / totals.frames;
            state.counters["triangles"] = totals.triangles / totals.frames;
        }
    }
}

void BM_LevelFrame(benchmark::State& state) {
    MainSceneRun run;
    MeasureChaseFrames(state, run, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Level index state.range(0) drawn at the game's quality step state.range(1) (0 the cheapest:
// no shadows, no multisampling, a smaller scene); the steps show what the rasteriser costs.
void BM_LevelFrameRendered(benchmark::State& state) {
    engine::WindowOptions options;
    options.width = 540;
    options.height = 1110;
    options.offscreen = true;
    options.hidden = true;
    const std::unique_ptr<engine::Window> window = engine::Window::Create(options);
    if (!window) {
        state.SkipWithError("no GL context");
        return;
    }
    {
        MainSceneRun run;
        auto& renderer = run.world().AddService<engine::RenderService>(*window);
        // As the player's window draws: nothing is read back.
        renderer.SetFrameKept(false);
        MeasureChaseFrames(state, run, static_cast<int>(state.range(0)), &renderer,
                           static_cast<int>(state.range(1)));
        state.counters["engineQuality"] = engine::QualitySettings::GetQualityLevel();
    }
    engine::RenderSettings::Reset();
}
BENCHMARK(BM_LevelFrameRendered)
    ->ArgsProduct({{0, 20}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// From the canvas's Reload, part way into a run, to the first frame of the menu it brings.
void BM_LevelReload(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    MainSceneRun run;
    run.Load(level);
    for (auto _ : state) {
        run.StartRun();
        run.world().StepFixed(FRAMES_BEFORE_RELOAD);
        if (game::CanvasScript::Instance == nullptr) {
            state.SkipWithError("no canvas to reload from");
            return;
        }
        const Clock::time_point start = Clock::now();
        game::CanvasScript::Instance->Reload();
        run.StepToFirstFrame();
        state.SetIterationTime(SecondsSince(start));
        if (game::CanvasScript::Instance == nullptr || !game::GamePhase::Menu()) {
            state.SkipWithError("the reload did not reach the menu");
            return;
        }
    }
}
BENCHMARK(BM_LevelReload)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
