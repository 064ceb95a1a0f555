/*
 * Measures two engine basics: reading and writing an integer preference, and running a frame over
 * many objects that have an Update and a coroutine. The preference benchmarks open a temporary
 * store for their whole duration, because PlayerPrefs is reached through static calls. The frame
 * benchmark fills a world first and times only the later steps.
 */
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A store in a fresh temporary folder, closed and removed afterwards.
class TemporaryStore {
public:
    TemporaryStore()
        : folder_(std::filesystem::temp_directory_path() /
                  ("slapstreet-core-bench-" + std::to_string(::getpid()))) {
        // A folder left behind by an earlier process with the same id would otherwise supply old
        // data.
        std::filesystem::remove_all(folder_);
        engine::PlayerPrefs::Open(folder_ / "prefs.db");
    }
    ~TemporaryStore() {
        // The store is closed before its folder is deleted from under it.
        engine::PlayerPrefs::Close();
        std::error_code ignored;
        // The error_code overload reports failure without throwing, since an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(folder_, ignored);
    }
    TemporaryStore(const TemporaryStore&) = delete;
    TemporaryStore& operator=(const TemporaryStore&) = delete;

private:
    std::filesystem::path folder_;
};

void BM_PrefsGetInt(benchmark::State& state) {
    const TemporaryStore store;
    engine::PlayerPrefs::SetInt("coin", 1234);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("coin"));
    }
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsSetInt(benchmark::State& state) {
    const TemporaryStore store;
    int coins = 0;
    for (auto _ : state) {
        // The value changes on each pass, so no write repeats the number already stored.
        engine::PlayerPrefs::SetInt("coin", ++coins);
    }
}
BENCHMARK(BM_PrefsSetInt);

// Drifts its object a little every frame, as a walker would.
struct Drifter : engine::Component {
    void Update() override {
        const glm::vec3 step = velocity * engine::Time::deltaTime();
        transform().SetLocalPosition(transform().localPosition() + step);
    }
    glm::vec3 velocity{0.0f, 0.0f, 1.0f};
    int resumes = 0;
};

// Never finishes by itself: it counts one resume, then waits for the next frame. It holds a
// reference to the drifter, which must outlive the routine.
engine::Routine CountFrames(Drifter& drifter) {
    for (;;) {
        ++drifter.resumes;
        co_await engine::NextFrame();
    }
}

void BM_FrameLoop(benchmark::State& state) {
    engine::World world;
    const auto objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) {
        engine::GameObject* object = world.CreateGameObject("walker");
        auto* drifter = object->AddComponent<Drifter>();
        // Sideways speeds range from 0 to 0.6 in steps of 0.1, so the objects do not all move
        // alike.
        drifter->velocity.x = static_cast<float>(i % 7) * 0.1f;
        drifter->StartRoutine(CountFrames(*drifter));
    }
    world.StepFixed(); // first frame runs every Start
    for (auto _ : state) {
        world.StepFixed();
    }
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
