/*
 * Draws a small scene through a real offscreen window and compares the number of draw calls under
 * the best and the cheapest quality preset. SetUp builds the window, the world and the scene,
 * DrawCallsAt switches the preset and reads the renderer's count, and TearDown puts the shared
 * quality setting back.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderService.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A lit cube over a floor, drawn for real through the offscreen GL driver.
class QualityRender : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WindowOptions options;
        options.offscreen = true;
        options.hidden = true;
        window = engine::Window::Create(options);
        if (!window) {
            // Skipping in SetUp keeps the test body from running, but TearDown still runs, here
            // with both pointers empty.
            GTEST_SKIP() << "no GL context: " << engine::Window::lastError();
        }
        world = std::make_unique<engine::World>();
        world->AddService<engine::RenderService>(*window);
        engine::GameObject* camera = world->CreateGameObject("Camera");
        camera->transform().SetPosition({0.0f, 4.0f, -6.0f});
        camera->transform().SetEulerAngles({25.0f, 0.0f, 0.0f});
        camera->AddComponent<engine::Camera>();
        engine::GameObject* sun = world->CreateGameObject("Sun");
        sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        sun->AddComponent<engine::Light>();
        // One material serves both solids, so they differ only in mesh and placement.
        const auto paint = std::make_shared<engine::Material>("Paint", glm::vec4(0.8f));
        AddSolid(engine::Primitives::Cube(), paint, {0.0f, 0.5f, 0.0f}, glm::vec3(1.0f));
        AddSolid(engine::Primitives::Plane(), paint, {0.0f, 0.0f, 0.0f}, glm::vec3(10.0f));
    }

    void TearDown() override {
        // The quality level is static and outlives the test, so the last preset, the best one, is
        // restored for whatever runs next.
        engine::QualitySettings::SetQualityLevel(
            static_cast<int>(engine::QualitySettings::presets().size()) - 1);
        // The render service was given a reference to the window, so the world that owns it must
        // go first.
        world.reset();
        window.reset();
    }

    void AddSolid(const std::shared_ptr<engine::Mesh>& mesh,
                  const std::shared_ptr<engine::Material>& paint, const glm::vec3 position,
                  const glm::vec3 scale) {
        engine::GameObject* object = world->CreateGameObject("Solid");
        object->transform().SetPosition(position);
        object->transform().SetLocalScale(scale);
        object->AddComponent<engine::MeshFilter>(mesh);
        object->AddComponent<engine::MeshRenderer>(paint);
    }

    // The level is set before the two steps, so the count read afterwards comes from a frame drawn
    // under the new preset.
    int DrawCallsAt(const int level) {
        engine::QualitySettings::SetQualityLevel(level);
        world->StepFixed(2);
        return world->FindService<engine::RenderService>()->stats().drawCalls;
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::World> world;
};

TEST_F(QualityRender, TheCheapestPresetSkipsTheShadowPass) {
    const int best = DrawCallsAt(static_cast<int>(engine::QualitySettings::presets().size()) - 1);
    const int cheapest = DrawCallsAt(0);
    // One shadow draw per caster batch goes away.
    EXPECT_LT(cheapest, best);
    // Going back must give exactly the first count, which shows that the drop came from the preset
    // and not from a first frame that drew more.
    EXPECT_EQ(DrawCallsAt(static_cast<int>(engine::QualitySettings::presets().size()) - 1), best);
}

} // namespace
