/*
 * Measures the time to step and draw one frame of a crowded street: a road with curbs, 2000 props,
 * 200 characters and five particle systems. The Build functions fill a World through Part, which
 * hangs one mesh and one material on a new object, and BM_RenderFrame then steps that world in an
 * offscreen window until the time budget is spent. The RenderService is added with the window
 * before the scene is built. Fog lives in static RenderSettings rather than in the world, so it is
 * reset once the world is gone.
 */
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Window.h"

#include <array>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

namespace {

using engine::GameObject;
using engine::Material;
using engine::World;

// Position and scale are local, so a part with a parent follows it, while one without a parent is
// placed directly in the world.
GameObject* Part(World& world, const std::shared_ptr<engine::Mesh>& mesh,
                 const std::shared_ptr<Material>& material, glm::vec3 position, glm::vec3 scale,
                 engine::Transform* parent = nullptr) {
    GameObject* object = world.CreateGameObject("Part", parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(scale);
    object->AddComponent<engine::MeshFilter>(mesh);
    object->AddComponent<engine::MeshRenderer>(material);
    return object;
}

void BuildCameraAndLight(World& world) {
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = {0.8f, 0.9f, 1.0f, 1.0f};
    engine::RenderSettings::fogStartDistance = 50.0f;
    // Fog is complete at 80 and the far plane lies at 81, so geometry has faded into the fog
    // colour before it is clipped.
    engine::RenderSettings::fogEndDistance = 80.0f;
    GameObject* camera = world.CreateGameObject("Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0, 7, -8});
    camera->transform().SetEulerAngles({25, 0, 0});
    auto* view = camera->AddComponent<engine::Camera>();
    view->farClipPlane = 81.0f;
    GameObject* sun = world.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();
}

// One long slab and 100 separate curb pieces, 50 on each side. The curbs share a mesh and a
// material, so they are many objects with little variety between them.
void BuildRoad(World& world) {
    const auto asphalt = std::make_shared<Material>("Asphalt", glm::vec4(0.4f, 0.4f, 0.45f, 1));
    const auto curb = std::make_shared<Material>("Curb", glm::vec4(0.9f, 0.2f, 0.2f, 1));
    Part(world, engine::Primitives::Cube(), asphalt, {0, 0, 40}, {9, 0.2f, 100});
    for (int i = 0; i < 50; ++i) {
        for (const float side : {-4.8f, 4.8f}) {
            // Pieces are 2 long and 2 apart, so they meet end to end from z = 0 to z = 98. At x =
            // 4.8 and 0.6 wide, the inner edge falls at 4.5, which is the edge of the 9 wide road.
            Part(world, engine::Primitives::Cube(), curb, {side, 0.15f, static_cast<float>(i) * 2},
                 {0.6f, 0.3f, 2});
        }
    }
}

// Scatters the props beside the road in rows of 14. Neighbouring indices get different meshes but
// the same material.
void BuildProps(World& world, int count) {
    const std::array<std::shared_ptr<engine::Mesh>, 3> meshes = {
        engine::Primitives::Cube(), engine::Primitives::Cylinder(), engine::Primitives::Sphere()};
    const auto paint = std::make_shared<Material>("Prop", glm::vec4(0.3f, 0.7f, 0.3f, 1));
    for (int i = 0; i < count; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Since 2 and 7 share no factor, 14 consecutive props get 14 different x values, 6 to 12
        // on either side. For example, i = 9 is odd and 9 % 7 is 2, so it stands at x = 8.
        const float x = side * (6.0f + static_cast<float>(i % 7));
        // The integer division moves on one row for every 14 props. With 2000 props the last row
        // is 142, at z = 99.4, so the far end of the field lies beyond the camera's far plane.
        const float z = static_cast<float>(i / 14) * 0.7f;
        Part(world, meshes[static_cast<size_t>(i % 3)], paint, {x, 0.5f, z}, glm::vec3(0.8f));
    }
}

// Builds each character from six parts under one root: body, head, two arms and two legs, so 200
// characters make 1200 rendered objects.
void BuildCharacters(World& world, int count) {
    const auto shirt = std::make_shared<Material>("Shirt", glm::vec4(0.2f, 0.3f, 0.8f, 1));
    const auto skin = std::make_shared<Material>("Skin", glm::vec4(0.9f, 0.75f, 0.6f, 1));
    for (int i = 0; i < count; ++i) {
        GameObject* root = world.CreateGameObject("Character");
        // Five stand abreast from x = -3.2 to 3.2, and each further five start a row 1.5 deeper.
        // Character 7 is third in the second row, at x = 0 and z = 1.5.
        root->transform().SetPosition(
            {static_cast<float>(i % 5) * 1.6f - 3.2f, 0.0f, static_cast<float>(i / 5) * 1.5f});
        engine::Transform* parent = &root->transform();
        // The body has to be the first part made, because the colour set at the end of the loop
        // reaches it as child 0.
        Part(world, engine::Primitives::Capsule(), shirt, {0, 1.1f, 0}, {0.6f, 0.45f, 0.4f},
             parent);
        Part(world, engine::Primitives::Sphere(), skin, {0, 1.8f, 0}, glm::vec3(0.4f), parent);
        for (const float side : {-1.0f, 1.0f}) {
            Part(world, engine::Primitives::Cylinder(), shirt, {side * 0.4f, 1.1f, 0},
                 {0.15f, 0.35f, 0.15f}, parent);
            Part(world, engine::Primitives::Cylinder(), shirt, {side * 0.15f, 0.4f, 0},
                 {0.18f, 0.4f, 0.18f}, parent);
        }
        // Each character wears its own colour, as characters do.
        root->transform()
            .GetChild(0)
            ->gameObject()
            .GetComponent<engine::MeshRenderer>()
            ->material()
            .color = {static_cast<float>(i % 10) / 10.0f, 0.4f, 0.7f, 1.0f};
    }
}

// Spreads the systems along x, 2 apart. Five of them run from -4 to 4.
void BuildParticles(World& world, int systems, int perSystem) {
    const auto glow = std::make_shared<Material>("Glow", glm::vec4(1.0f));
    glow->additive = true;
    for (int i = 0; i < systems; ++i) {
        GameObject* object = world.CreateGameObject("Particles");
        object->transform().SetPosition({static_cast<float>(i) * 2.0f - 4.0f, 1.0f, 6.0f});
        auto* effect = object->AddComponent<engine::ParticleSystem>();
        // Fixed seeds that differ by system make the particle layout repeat between runs without
        // giving each system the same one.
        effect->randomSeed = static_cast<std::uint32_t>(i + 1);
        // The lifetime is far longer than the run simulates, so the particles emitted up front
        // stay alive and each frame draws the same load.
        effect->main().startLifetime = 1000.0f;
        effect->main().startSpeed = 0.2f;
        effect->main().startSize = 0.2f;
        // The cap is set before Emit asks for that same number of particles.
        effect->main().maxParticles = perSystem;
        effect->renderer().sharedMaterial = glow;
        effect->Emit(perSystem);
    }
}

void BM_RenderFrame(benchmark::State& state) {
    engine::WindowOptions options;
    options.offscreen = true;
    options.hidden = true;
    const auto window = engine::Window::Create(options);
    // Without a window there is nothing to render into, so the benchmark reports an error and
    // returns before its timing loop starts.
    if (!window) {
        state.SkipWithError("no GL context");
        return;
    }
    {
        // The world sits in an inner scope so that it and its renderer are destroyed while the
        // window they draw into still exists.
        World world;
        auto& renderer = world.AddService<engine::RenderService>(*window);
        BuildCameraAndLight(world);
        BuildRoad(world);
        BuildProps(world, 2000);
        BuildCharacters(world, 200);
        BuildParticles(world, 5, 100);
        // One untimed frame takes the first-use work out of the measurement, and glFinish waits
        // until the GPU is done with it.
        world.StepFixed();
        glFinish();
        for (auto _ : state) {
            world.StepFixed();
            // GL calls may return before the GPU has done the work. Waiting here charges each
            // frame's drawing to its own iteration.
            glFinish();
        }
        // The counters are read once after the loop, so they describe the renderer's state at the
        // end and are not totals over the run.
        state.counters["drawCalls"] = renderer.stats().drawCalls;
        state.counters["instances"] = renderer.stats().instances;
        state.counters["particles"] = renderer.stats().particles;
    }
    // The fog settings are static and would otherwise carry over into whatever runs next in this
    // process.
    engine::RenderSettings::Reset();
}

// Real time is used because waiting in glFinish need not show up as CPU time.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace
