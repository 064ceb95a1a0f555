/*
 * Gives the render tests a base that draws a small world with a real renderer into an offscreen
 * window and keeps the picture as bytes. A test adds cameras and meshes, calls Draw and then
 * compares pixels with Near. Pixel and PixelAt read the buffer that Draw fills, so they are valid
 * only after it. The window is shared by the whole program, while each test gets its own world and
 * renderer, and the global render settings are reset before and after it.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Window.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace render_test {

// One small offscreen window with a real GL context, shared by the whole test program.
inline engine::Window& TestWindow() {
    // Made on the first call only. If creation fails the null pointer is kept, so later calls
    // throw as well and do not try again.
    static const std::unique_ptr<engine::Window> window = [] {
        engine::WindowOptions options;
        options.width = 120;
        options.height = 200;
        options.offscreen = true;
        options.hidden = true;
        return engine::Window::Create(options);
    }();
    if (!window) {
        throw std::runtime_error("no GL context: " + engine::Window::lastError());
    }
    return *window;
}

// A world drawn by a real renderer without multisampling, so pixels are exact.
class GlFixture : public ::testing::Test {
protected:
    GlFixture() : window(TestWindow()) {
        // An earlier test may have resized the shared window, so its size is read again before the
        // renderer is added.
        window.RefreshSize();
        engine::RenderSettings::Reset();
        renderer = &world.AddService<engine::RenderService>(window, 0);
    }
    ~GlFixture() override { engine::RenderSettings::Reset(); }

    // The solid background gives a known colour to pixels that no mesh covers. The far plane at
    // 100 limits how far ahead a test can place a mesh.
    engine::Camera& AddCamera(glm::vec3 position, glm::vec3 euler, glm::vec4 background) {
        engine::GameObject* object = world.CreateGameObject("Camera");
        object->tag = "MainCamera";
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        camera->farClipPlane = 100.0f;
        return *camera;
    }

    engine::GameObject* AddMesh(std::shared_ptr<engine::Mesh> mesh, glm::vec3 position,
                                std::shared_ptr<engine::Material> material,
                                glm::vec3 scale = glm::vec3(1.0f)) {
        engine::GameObject* object = world.CreateGameObject("Mesh");
        object->transform().SetPosition(position);
        object->transform().SetLocalScale(scale);
        object->AddComponent<engine::MeshFilter>(std::move(mesh));
        object->AddComponent<engine::MeshRenderer>(std::move(material));
        return object;
    }

    // For tests that expect the drawn pixel to be the colour itself, with no light in the sum.
    static std::shared_ptr<engine::Material> Unlit(glm::vec4 color) {
        auto material = std::make_shared<engine::Material>("Unlit", color);
        material->unlit = true;
        return material;
    }

    // Runs one frame, which draws it, and reads the picture back.
    void Draw() {
        world.StepFixed();
        // Also sets width and height, which Pixel needs to find a row.
        pixels = renderer->ReadFramePixels(width, height);
    }

    // 0..255 per channel at a pixel counted from the bottom left.
    glm::ivec4 Pixel(int x, int y) const {
        // Each pixel takes four bytes. In a picture 120 wide, pixel (3, 2) starts at (2 * 120 + 3)
        // * 4 = 972. The coordinates are not checked against the picture's size.
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4u;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
    glm::ivec4 PixelAt(glm::vec3 screenPoint) const {
        return Pixel(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
    }
    // Rounds to the nearest byte: 0.25 * 255 = 63.75 becomes 64, where a plain cast would give 63.
    static glm::ivec4 Bytes(glm::vec4 color) { return glm::ivec4(glm::round(color * 255.0f)); }

    engine::Window& window;
    engine::World world;
    engine::RenderService* renderer = nullptr;
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
};

// Channels within `tolerance` of each other.
inline ::testing::AssertionResult Near(glm::ivec4 actual, glm::ivec4 expected, int tolerance = 3) {
    const glm::ivec4 difference = glm::abs(actual - expected);
    // Alpha counts like the other channels, and a difference equal to the tolerance still passes:
    // with the default of 3, 102 matches 105 but not 106.
    if (glm::all(glm::lessThanEqual(difference, glm::ivec4(tolerance)))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
           << ") is not within " << tolerance << " of (" << expected.x << ", " << expected.y << ", "
           << expected.z << ", " << expected.w << ")";
}

} // namespace render_test
