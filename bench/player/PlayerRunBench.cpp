#include "content/player/CameraObjects.h"
#include "content/player/PlayerTemplate.h"
#include "content/player/PlayerTuning.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "game/core/GCM.h"
#include "game/player/PlayerScript.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// One frame of a running, steered player under the follow camera: the drag, the forward
// move, the lean, the animator and the camera, on a frame budget of 16.7 ms.
void BM_PlayerRunFrame(benchmark::State& state) {
    engine::Screen::SetSize(540, 960);
    engine::World world;
    content::AddCameraObjects(world);
    content::player::RegisterPlayerTemplate();
    engine::Instantiate(content::player::PLAYER_TEMPLATE);
    game::GCM::Playing = true;
    auto script = std::make_shared<engine::ScriptedInput>();
    script->Press({270.0f, 300.0f});
    world.GetService<engine::Input>().UseScript(script);
    world.StepFixed();
    float finger = 270.0f;
    float step = 3.0f;
    for (auto _ : state) {
        finger += step;
        if (finger < 150.0f || finger > 390.0f) {
            step = -step;
        }
        script->Move({finger, 300.0f});
        world.StepFixed();
        benchmark::DoNotOptimize(game::PlayerScript::t->position());
    }
    game::GCM::Playing = false;
}
BENCHMARK(BM_PlayerRunFrame)->Unit(benchmark::kMicrosecond);

} // namespace
