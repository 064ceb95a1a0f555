#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::Key;
using engine::ScriptedInput;

// What the game could read of the input on one frame, as text to compare frame by frame.
std::string Snapshot() {
    std::ostringstream seen;
    for (int index = 0; index < Input::touchCount(); ++index) {
        const engine::Touch touch = Input::GetTouch(index);
        seen << "touch " << touch.fingerId << " " << static_cast<int>(touch.phase) << " "
             << touch.position.x << "," << touch.position.y << "; ";
    }
    seen << "mouse " << Input::GetMouseButton(0) << Input::GetMouseButtonDown(0)
         << Input::GetMouseButtonUp(0) << " " << Input::mousePosition().x << ","
         << Input::mousePosition().y << "; escape " << Input::GetKeyDown(Key::Escape)
         << Input::GetKey(Key::Escape) << Input::GetKeyUp(Key::Escape);
    return seen.str();
}

class InputRecording : public ::testing::Test {
protected:
    void SetUp() override { input().SetSurface({100, 200}, {200, 400}); }

    Input& input() { return world.GetService<Input>(); }

    void Queue(const SDL_Event& event) { input().QueueEvent(event); }

    SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }

    SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        return event;
    }

    SDL_Event FocusLost() {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        return event;
    }

    engine::World world;
};

// Each frame's device events, played while recording; the same frames played again from the
// recorded steps must read the same.
TEST_F(InputRecording, RecordedDeviceInputPlaysBackTheSameFrames) {
    const std::vector<std::vector<SDL_Event>> frames = {
        {Mouse(SDL_MOUSEBUTTONDOWN, 50, 100)},
        {Mouse(SDL_MOUSEMOTION, 20, 100)},
        // The drag leaves the window on the left and comes back.
        {Mouse(SDL_MOUSEMOTION, -30, 100)},
        {Mouse(SDL_MOUSEMOTION, 5, 120)},
        // Two fingers touch on the same frame as the mouse lifts.
        {Mouse(SDL_MOUSEBUTTONUP, 5, 120), Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f),
         Finger(SDL_FINGERDOWN, 9, 0.75f, 0.5f)},
        {Finger(SDL_FINGERUP, 7, 0.25f, 0.5f), Finger(SDL_FINGERMOTION, 9, 1.2f, 0.4f)},
        // Two taps of the same finger in one frame.
        {Finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f), Finger(SDL_FINGERUP, 3, 0.1f, 0.1f),
         Finger(SDL_FINGERDOWN, 3, 0.2f, 0.2f), Finger(SDL_FINGERUP, 3, 0.2f, 0.2f)},
        {KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE)},
        {Mouse(SDL_MOUSEBUTTONDOWN, 60, 60)},
        // Leaving the window lets go of what was held.
        {FocusLost()},
        {},
        {},
    };
    std::vector<ScriptedInput::Step> recorded;
    input().SetRecorder([&recorded](const ScriptedInput::Step& step) { recorded.push_back(step); });
    std::vector<std::string> live;
    for (const std::vector<SDL_Event>& events : frames) {
        for (const SDL_Event& event : events) {
            Queue(event);
        }
        world.StepFixed();
        live.push_back(Snapshot());
    }
    ASSERT_FALSE(recorded.empty());
    for (const ScriptedInput::Step& step : recorded) {
        ASSERT_TRUE(step.frame.has_value());
    }

    engine::World again;
    auto script = std::make_shared<ScriptedInput>();
    for (const ScriptedInput::Step& step : recorded) {
        script->AddStep(step);
    }
    again.GetService<Input>().UseScript(script);
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        again.StepFixed();
        EXPECT_EQ(Snapshot(), live[frame]) << "frame " << frame;
    }
}

TEST_F(InputRecording, ScriptedKeysArePressedAndLetGoOnTheirFrames) {
    auto script = std::make_shared<ScriptedInput>();
    script->KeyDownAtFrame(1, Key::Escape).KeyUpAtFrame(3, Key::Escape);
    input().UseScript(script);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 5; ++frame) {
        world.StepFixed();
        seen.push_back(std::to_string(Input::GetKeyDown(Key::Escape)) +
                       std::to_string(Input::GetKey(Key::Escape)) +
                       std::to_string(Input::GetKeyUp(Key::Escape)));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"000", "110", "010", "001", "000"}));
}

// Full screen draws the game in a letterbox: positions are read inside it, and a press on a
// bar lies outside the game's pixels.
TEST_F(InputRecording, ALetterboxMovesPositionsIntoTheGameArea) {
    // A 400×200-point window, drawn 1:1, with a 100-pixel-wide game in its middle.
    input().SetSurface({400, 200}, {400, 200}, {150, 0, 100, 200});
    struct Case {
        int x;
        int y;
        glm::vec2 expected;
    };
    for (const Case& row : {Case{150, 200, {0.0f, 0.0f}}, Case{250, 0, {100.0f, 200.0f}},
                            Case{20, 100, {-130.0f, 100.0f}}}) {
        Queue(Mouse(SDL_MOUSEBUTTONDOWN, row.x, row.y));
        world.StepFixed();
        EXPECT_EQ(Input::mousePosition(), row.expected) << row.x << "," << row.y;
        Queue(Mouse(SDL_MOUSEBUTTONUP, row.x, row.y));
        world.StepFixed();
    }
}

} // namespace
