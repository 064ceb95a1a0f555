/*
 * Times three uses of the tween engine: stepping many endless moves, building and playing a long
 * sequence, and starting and killing a shake. The first builds its tweens before the timed loop,
 * while the other two create them inside it.
 */
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

namespace {

// A busy screen: many objects bobbing on endless yoyo moves, stepped one frame at a time.
void StepManyMoves(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Transform& moved = world.CreateGameObject("bob")->transform();
        // Durations grow by a millisecond per object, from 0.5 to 1.499 for a thousand, so the
        // moves drift out of phase instead of turning together. A loop count of -1 never ends,
        // which keeps the load constant.
        engine::Tween::MoveY(moved, 1.0f, 0.5f + 0.001f * i)
            ->SetLoops(-1, engine::LoopType::Yoyo)
            ->SetEase(engine::Ease::InOutSine);
    }
    for (auto _ : state) {
        world.StepFixed(1);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(StepManyMoves)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A reward burst: a sequence of many small moves and callbacks, built and played through.
void PlayRewardSequence(benchmark::State& state) {
    engine::World world;
    engine::Transform& target = world.CreateGameObject("icon")->transform();
    int ticks = 0;
    for (auto _ : state) {
        const engine::SequencePtr sequence = engine::Tween::Sequence();
        for (int i = 0; i < 50; ++i) {
            // Starts are 0.09 apart and moves last 0.5, so up to six overlap on the same target.
            // The last one starts at 4.71, and its callback at 5.21 falls where that move ends.
            sequence->Insert(0.3f + 0.09f * i, engine::Tween::Move(target, {0, 1, 0}, 0.5f));
            sequence->InsertCallback(0.8f + 0.09f * i, [&ticks] { ++ticks; });
        }
        world.StepFixed(300);
    }
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(PlayRewardSequence)->Unit(benchmark::kMillisecond);

// The world is not stepped here, so only starting and killing are measured. Killing at once keeps
// shakes from piling up on the object.
void StartShakes(benchmark::State& state) {
    engine::World world;
    engine::Transform& shaken = world.CreateGameObject("box")->transform();
    for (auto _ : state) {
        engine::Tween::ShakeRotation(shaken, 1.0f, 15.0f);
        engine::Tween::Kill(shaken);
    }
}
BENCHMARK(StartShakes)->Unit(benchmark::kMicrosecond);

} // namespace
