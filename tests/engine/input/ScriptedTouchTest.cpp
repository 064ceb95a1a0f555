/*
 * Plays scripted fingers through a stepped world and checks, frame by frame, what the static Input
 * calls report for touches and for mouse button 0. The fixture's tests fill a ScriptedInput, hand
 * it over through Play, then call Step, which advances the world once and takes a snapshot. Frame
 * 0 is the first Step after Play, so the number of Step calls decides which scripted action a
 * check sees. The script is shared with the world, so a test can go on adding actions to it or
 * query it during playback.
 */
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using engine::Input;
using engine::ScriptedInput;
using engine::TouchPhase;

// What a player's script would see of the first touch and mouse button 0 in one frame.
struct FrameView {
    // Stays empty when the frame has no touch, which the tests check against std::nullopt.
    std::optional<TouchPhase> phase;
    bool buttonDown = false;
    bool buttonHeld = false;
    bool buttonUp = false;
};

// Index 0 is the first touch in the current list, not finger 0: once finger 0 has gone, a
// remaining finger 1 is read here.
FrameView ReadFrame() {
    FrameView view;
    // Without this check an empty frame would show the phase of the default touch that GetTouch
    // returns for an index out of range.
    if (Input::touchCount() > 0) {
        view.phase = Input::GetTouch(0).phase;
    }
    view.buttonDown = Input::GetMouseButtonDown(0);
    view.buttonHeld = Input::GetMouseButton(0);
    view.buttonUp = Input::GetMouseButtonUp(0);
    return view;
}

class ScriptedTouch : public ::testing::Test {
protected:
    // Takes the pointer by value, so moving it on leaves the caller's own pointer usable.
    void Play(std::shared_ptr<ScriptedInput> script) {
        world.GetService<Input>().UseScript(std::move(script));
    }
    FrameView Step() {
        // The step has to come first: the snapshot shows the state that this step produced.
        world.StepFixed();
        return ReadFrame();
    }

    engine::World world;
};

// Frames 1 and 3 have no action, so the resting finger reads Stationary. The lifted finger is
// still listed as Ended in frame 4 and is gone only in frame 5.
TEST_F(ScriptedTouch, PressMoveReleaseArriveWithTheirPhasesAndDriveMouseButtonZero) {
    auto script = std::make_shared<ScriptedInput>();
    script->PressAtFrame(0, {100, 200}).MoveAtFrame(2, {130, 190}).ReleaseAtFrame(4);
    Play(script);

    struct Expected {
        std::optional<TouchPhase> phase;
        bool down, held, up;
    };
    // The row index is the frame number. The button already counts as held in the frame it goes
    // down, and no longer in the frame it goes up.
    const Expected frames[] = {
        {TouchPhase::Began, true, true, false},  {TouchPhase::Stationary, false, true, false},
        {TouchPhase::Moved, false, true, false}, {TouchPhase::Stationary, false, true, false},
        {TouchPhase::Ended, false, false, true}, {std::nullopt, false, false, false},
    };
    for (size_t frame = 0; frame < std::size(frames); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const FrameView view = Step();
        EXPECT_EQ(view.phase, frames[frame].phase);
        EXPECT_EQ(view.buttonDown, frames[frame].down);
        EXPECT_EQ(view.buttonHeld, frames[frame].held);
        EXPECT_EQ(view.buttonUp, frames[frame].up);
        if (frame == 2) {
            // From (100, 200) to (130, 190) is a delta of (30, -10).
            EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, -10));
            EXPECT_EQ(Input::mousePosition(), glm::vec2(130, 190));
        }
    }
    EXPECT_TRUE(script->finished());
}

// Press and release both fall on frame 1, yet the release shows one frame later, in frame 2. If
// both were applied at once, a script polling per frame would miss the press.
TEST_F(ScriptedTouch, ATapWithinOneFrameStillShowsBothEdges) {
    auto script = std::make_shared<ScriptedInput>();
    script->PressAtFrame(1, {10, 10}).ReleaseAtFrame(1);
    Play(script);

    EXPECT_FALSE(Step().phase.has_value());
    const FrameView pressed = Step();
    EXPECT_EQ(pressed.phase, TouchPhase::Began);
    EXPECT_TRUE(pressed.buttonDown);
    const FrameView released = Step();
    EXPECT_EQ(released.phase, TouchPhase::Ended);
    EXPECT_TRUE(released.buttonUp);
    EXPECT_FALSE(released.buttonHeld);
}

// The last argument of each press and release is the finger id. The button follows the fingers as
// a group: down with the first, up with the last.
TEST_F(ScriptedTouch, TwoFingersKeepTheirIdsAndTheButtonHeldUntilBothLift) {
    auto script = std::make_shared<ScriptedInput>();
    script->PressAtFrame(0, {10, 10}, 0).PressAtFrame(1, {300, 40}, 1);
    script->ReleaseAtFrame(2, 0).ReleaseAtFrame(3, 1);
    Play(script);

    Step();
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "the second finger is not a second click";

    const FrameView firstLifted = Step();
    // Finger 0 is still listed in the frame it ends, so it is the touch read here while finger 1
    // keeps the button held.
    EXPECT_EQ(firstLifted.phase, TouchPhase::Ended);
    EXPECT_TRUE(firstLifted.buttonHeld);
    EXPECT_FALSE(firstLifted.buttonUp);

    const FrameView bothLifted = Step();
    // Finger 0 has left the list, so finger 1 moves from index 1 to index 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(bothLifted.phase, TouchPhase::Ended);
    EXPECT_TRUE(bothLifted.buttonUp);
}

// At 60 frames a second, frames 0 to 29 start before 0.5 s and must stay empty; frame 30 starts at
// 30/60 = 0.5 s and gets the press.
TEST_F(ScriptedTouch, TimedStepsFireOnTheFirstFrameThatReachesThem) {
    engine::Time::SetTargetFrameRate(60);
    auto script = std::make_shared<ScriptedInput>();
    script->PressAtTime(0.5f, {50, 50});
    Play(script);

    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_EQ(Step().phase, std::nullopt) << "frame " << frame;
    }
    EXPECT_EQ(Step().phase, TouchPhase::Began) << "30 frames of 1/60 s reach 0.5 s";
}

// The slide covers 200 units in 4 frames, so x reads 50, 100, 150 and 200 in frames 1 to 4, with
// the same delta each time.
TEST_F(ScriptedTouch, SlideMovesInEvenStepsOnePerFrame) {
    auto script = std::make_shared<ScriptedInput>();
    script->PressAtFrame(0, {0, 100}).SlideAtFrames(0, 4, {200, 100});
    Play(script);

    Step();
    for (int frame = 1; frame <= 4; ++frame) {
        Step();
        EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50.0f * static_cast<float>(frame), 100))
            << "frame " << frame;
        EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(50, 0));
    }
}

// Press, Move and Release without a frame number take effect on the next Step, even when the
// script was empty and already playing.
TEST_F(ScriptedTouch, LiveActionsOfABotPlayOnTheNextFrame) {
    auto script = std::make_shared<ScriptedInput>();
    Play(script);
    Step();
    script->Press({20, 30});
    EXPECT_EQ(Step().phase, TouchPhase::Began);
    script->Move({25, 30});
    EXPECT_EQ(Step().phase, TouchPhase::Moved);
    script->Release();
    EXPECT_EQ(Step().phase, TouchPhase::Ended);
}

// A cancel gives the same button-up edge as a release; only the touch phase tells them apart.
TEST_F(ScriptedTouch, ACanceledFingerReadsCanceledAndReleasesTheButton) {
    auto script = std::make_shared<ScriptedInput>();
    script->PressAtFrame(0, {5, 5}).CancelAtFrame(2);
    Play(script);
    Step();
    Step();
    const FrameView canceled = Step();
    EXPECT_EQ(canceled.phase, TouchPhase::Canceled);
    EXPECT_TRUE(canceled.buttonUp);
}

// No script is played here. Indices past the end and below zero both give a touch with id 0 at the
// origin, so an id of 0 alone does not prove that a finger is there.
TEST(InputWithoutDevice, ReadsEmptyAndGivesADefaultTouchOutOfRange) {
    engine::World world;
    world.StepFixed();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(-1).position, glm::vec2(0.0f));
}

} // namespace
