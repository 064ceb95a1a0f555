#pragma once

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace uitest {

// A world with a canvas on a 540×1110 screen (a 1080×2220 canvas at half a pixel per unit),
// an event system and a scripted finger.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        engine::Screen::SetSize(540, 1110);
        finger = std::make_shared<engine::ScriptedInput>();
        world.GetService<engine::Input>().UseScript(finger);
        canvas = &engine::CreateCanvas(world);
        engine::EnsureEventSystem(world);
    }

    engine::Transform& root() { return canvas->transform(); }

    // A point-anchored rectangle at the parent's centre.
    engine::RectTransform& AddRect(engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                                   std::string name = "Rect") {
        engine::RectTransform& rect = engine::CreateUiObject(std::move(name), parent);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    engine::Image& AddImage(engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                            std::string name = "Image") {
        return *AddRect(parent, position, size, std::move(name))
                    .gameObject()
                    .AddComponent<engine::Image>();
    }

    // Where a canvas point (units from the canvas centre) is on the screen.
    static glm::vec2 Screen(glm::vec2 canvasPoint) {
        return glm::vec2(270.0f, 555.0f) + canvasPoint * 0.5f;
    }

    void Press(glm::vec2 canvasPoint) {
        finger->Press(Screen(canvasPoint));
        world.StepFixed();
    }
    void MoveTo(glm::vec2 canvasPoint) {
        finger->Move(Screen(canvasPoint));
        world.StepFixed();
    }
    void Release() {
        finger->Release();
        world.StepFixed();
    }
    void Tap(glm::vec2 canvasPoint) {
        Press(canvasPoint);
        Release();
    }

    engine::World world;
    std::shared_ptr<engine::ScriptedInput> finger;
    engine::Canvas* canvas = nullptr;
};

} // namespace uitest
