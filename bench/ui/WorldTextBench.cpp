/*
 * Compares the frame time of a platform runway with and without text lying on it in the world.
 * BuildRunway makes the same camera, light and platforms for both runs and adds the labels only
 * when asked. BM_RunwayFrame renders it offscreen and reports total and label draw calls next to
 * the time.
 */
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderService.h"
#include "engine/render/Window.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <memory>
#include <string>

namespace {

// Platforms are 9 apart, so the last one starts at z = 630, well past the camera's far plane at
// 200. Part of the runway is therefore always out of view.
constexpr int PLATFORMS = 71;

// A runway of stretched platforms seen from a chase camera, each with a label lying on it
// when `labelled`; the difference between the two runs is the cost of the labels.
void BuildRunway(engine::World& world, bool labelled) {
    engine::GameObject* camera = world.CreateGameObject("Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0, 9, -10});
    camera->transform().SetEulerAngles({30, 0, 0});
    camera->AddComponent<engine::Camera>()->farClipPlane = 200.0f;
    world.CreateGameObject("Sun")->AddComponent<engine::Light>();
    const auto paint = std::make_shared<engine::Material>("Platform", glm::vec4(1, 0.6f, 0.2f, 1));
    for (int i = 0; i < PLATFORMS; ++i) {
        engine::GameObject* platform = world.CreateGameObject("Platform");
        platform->transform().SetPosition({0, 0, 9.0f * static_cast<float>(i)});
        // The stretch along z applies to the children too, so their local z is in platform
        // lengths: 0.5 is the middle, 4.5 in world units.
        platform->transform().SetLocalScale({1, 1, 9});
        engine::GameObject* body = world.CreateGameObject("Body", &platform->transform());
        body->transform().SetLocalPosition({0, -0.05f, 0.5f});
        // A length of 0.96 becomes 8.64 in the world, which leaves a gap of 0.36 between
        // neighbouring platforms.
        body->transform().SetLocalScale({16, 0.1f, 0.96f});
        body->AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
        body->AddComponent<engine::MeshRenderer>(paint);
        if (!labelled) {
            continue;
        }
        engine::GameObject* label = world.CreateGameObject("Label", &platform->transform());
        // The body's top is at y = 0, so the label floats 0.05 above it and does not share a plane
        // with it.
        label->transform().SetLocalPosition({0, 0.05f, 0.5f});
        label->transform().SetLocalEulerAngles({90, 0, 0});
        // Turned 90 degrees about x, the label's own y runs along the platform's stretched z. A
        // scale of 1/9 cancels the stretch of 9, so the letters keep their proportions.
        label->transform().SetLocalScale({1, 1.0f / 9.0f, 1});
        auto* text = label->AddComponent<engine::Text>();
        // Labels climb by 0.2 per platform: i = 0 gives x1.0, i = 7 gives x2.4 and i = 70 gives
        // x15.0.
        text->SetText("x" + std::to_string(1 + i / 5) + "." + std::to_string(i % 5 * 2));
        text->fontSize = 250;
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->outlineWidth = 24;
    }
}

void BM_RunwayFrame(benchmark::State& state) {
    engine::WindowOptions options;
    options.offscreen = true;
    options.hidden = true;
    const auto window = engine::Window::Create(options);
    if (!window) {
        state.SkipWithError("no GL context");
        return;
    }
    {
        // The inner scope destroys the world and its renderer before the window.
        engine::World world;
        auto& renderer = world.AddService<engine::RenderService>(*window);
        BuildRunway(world, state.range(0) != 0);
        world.StepFixed();
        // Finishing an untimed first frame keeps one-time setup, such as preparing the labels'
        // text, out of the loop.
        glFinish();
        for (auto _ : state) {
            world.StepFixed();
            glFinish();
        }
        state.counters["drawCalls"] = renderer.stats().drawCalls;
        // FindService can return null, in which case the run reports zero label draw calls.
        const auto* ui = world.FindService<engine::UiService>();
        state.counters["labelDrawCalls"] = ui != nullptr ? ui->worldTextDrawCalls() : 0;
    }
}

BENCHMARK(BM_RunwayFrame)
    ->ArgName("labelled")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

} // namespace
