/*
 * Feeds hand-made SDL events to Input and checks what the game reads after the next step. Events
 * are queued first and take effect when the world steps, so a test alternates the two, and each
 * step is one input frame. Mouse, touch and key events go through the same queue, with the left
 * mouse button showing up as a touch as well.
 */
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;

// A 100×200-point window drawn at 200×400 pixels, as on a high-density screen.
class DeviceEvents : public ::testing::Test {
protected:
    void SetUp() override { input().SetSurface({100, 200}, {200, 400}); }

    Input& input() { return world.GetService<Input>(); }

    void MouseButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        // Any id other than SDL_TOUCH_MOUSEID marks a real mouse; that id would mean SDL made the
        // event from a touch.
        event.button.which = 0;
        input().QueueEvent(event);
    }
    void MouseMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = 0;
        input().QueueEvent(event);
    }
    void KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        input().QueueEvent(event);
    }
    // x and y are fractions of the window, as SDL reports fingers, with y counted from the top;
    // mouse events carry points instead.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        input().QueueEvent(event);
    }

    engine::World world;
};

TEST_F(DeviceEvents, TheLeftMouseButtonIsAFingerInPixelsFromTheBottomLeft) {
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    world.StepFixed();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Point (10, 20) doubles to pixel (20, 40), and y is flipped to count from the bottom: 400 -
    // 40 = 360.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(20, 360));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(20, 360));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    MouseMotion(30, 20);
    world.StepFixed();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(40, 0));

    MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 20);
    world.StepFixed();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(DeviceEvents, TheRightButtonIsNoFinger) {
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20);
    world.StepFixed();
    EXPECT_EQ(Input::touchCount(), 0);
    // SDL numbers the right button 3, while Input counts it as 1, with left as 0.
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(DeviceEvents, MouseEventsMadeFromTouchesAreNotCountedTwice) {
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
    SDL_Event synthesized{};
    synthesized.type = SDL_MOUSEBUTTONDOWN;
    synthesized.button.button = SDL_BUTTON_LEFT;
    synthesized.button.which = SDL_TOUCH_MOUSEID;
    input().QueueEvent(synthesized);
    world.StepFixed();
    ASSERT_EQ(Input::touchCount(), 1);
    // 0.25 of 200 is 50, and 0.75 down from the top of 400 leaves 100.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50, 100));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(DeviceEvents, KeysAreHeldUntilReleasedAndPressedOnlyOnTheirFirstFrame) {
    KeyEvent(SDL_KEYDOWN, SDLK_m);
    world.StepFixed();
    EXPECT_TRUE(Input::GetKeyDown(Key::M));
    EXPECT_TRUE(Input::GetKey(Key::M));

    KeyEvent(SDL_KEYDOWN, SDLK_m, true);
    world.StepFixed();
    EXPECT_FALSE(Input::GetKeyDown(Key::M)) << "key repeat is not a new press";
    EXPECT_TRUE(Input::GetKey(Key::M));

    KeyEvent(SDL_KEYUP, SDLK_m);
    world.StepFixed();
    EXPECT_TRUE(Input::GetKeyUp(Key::M));
    EXPECT_FALSE(Input::GetKey(Key::M));
}

TEST_F(DeviceEvents, LosingFocusCancelsFingersAndReleasesKeys) {
    Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    KeyEvent(SDL_KEYDOWN, SDLK_SPACE);
    world.StepFixed();
    // The second step gets past the frame of the press, so focus is lost while the finger and key
    // are already held.
    world.StepFixed();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input().QueueEvent(focus);
    world.StepFixed();
    // A canceled finger is still listed for the frame on which it is canceled, so the game can see
    // it end.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
}

TEST_F(DeviceEvents, AScriptReplacesTheDevice) {
    // The script is empty, so a touch seen below could only have come from the mouse event.
    input().UseScript(std::make_shared<engine::ScriptedInput>());
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    world.StepFixed();
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace
