/*
 * Keeps a list of steps, each due at a frame or at a time, and hands them out as the script is
 * played. The AtFrame and AtTime calls append to the list and can be chained, while the live calls
 * append steps for the frame about to be played. TakeDueSteps is called once per frame: it removes
 * what is due, then moves both clocks on.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

namespace {

// Frame times add up in floats; a step written for 0.5 s must not slip a frame.
constexpr double TIME_TOLERANCE = 1e-4;

} // namespace

ScriptedInput& ScriptedInput::Add(Step step) {
    steps_.push_back(step);
    return *this;
}

ScriptedInput& ScriptedInput::PressAtFrame(int frame, glm::vec2 position, int finger) {
    return Add({Action::Press, finger, position, frame, std::nullopt});
}

ScriptedInput& ScriptedInput::MoveAtFrame(int frame, glm::vec2 position, int finger) {
    return Add({Action::Move, finger, position, frame, std::nullopt});
}

ScriptedInput& ScriptedInput::ReleaseAtFrame(int frame, int finger) {
    return Add({Action::Release, finger, glm::vec2(0.0f), frame, std::nullopt});
}

ScriptedInput& ScriptedInput::CancelAtFrame(int frame, int finger) {
    return Add({Action::Cancel, finger, glm::vec2(0.0f), frame, std::nullopt});
}

ScriptedInput& ScriptedInput::KeyDownAtFrame(int frame, Key key) {
    Step step{Action::KeyDown, 0, glm::vec2(0.0f), frame, std::nullopt};
    step.key = key;
    return Add(step);
}

ScriptedInput& ScriptedInput::KeyUpAtFrame(int frame, Key key) {
    Step step{Action::KeyUp, 0, glm::vec2(0.0f), frame, std::nullopt};
    step.key = key;
    return Add(step);
}

ScriptedInput& ScriptedInput::PressAtTime(float seconds, glm::vec2 position, int finger) {
    return Add({Action::Press, finger, position, std::nullopt, seconds});
}

ScriptedInput& ScriptedInput::MoveAtTime(float seconds, glm::vec2 position, int finger) {
    return Add({Action::Move, finger, position, std::nullopt, seconds});
}

ScriptedInput& ScriptedInput::ReleaseAtTime(float seconds, int finger) {
    return Add({Action::Release, finger, glm::vec2(0.0f), std::nullopt, seconds});
}

// Looks only at steps still waiting in the list that have a frame number, so timed steps and steps
// already taken don't count. With no match the result is the origin.
glm::vec2 ScriptedInput::PositionAtFrame(int frame, int finger) const {
    glm::vec2 position(0.0f);
    int latest = -1;
    for (const Step& step : steps_) {
        const bool placesFinger = step.action == Action::Press || step.action == Action::Move;
        // Steps may be written out of order, so the highest frame wins; on a tie `>=` picks the
        // one written last.
        if (placesFinger && step.finger == finger && step.frame && *step.frame <= frame &&
            *step.frame >= latest) {
            latest = *step.frame;
            position = step.position;
        }
    }
    return position;
}

ScriptedInput& ScriptedInput::SlideAtFrames(int fromFrame, int toFrame, glm::vec2 to, int finger) {
    // No frames to spread the move over, so the finger jumps there in one step.
    if (toFrame <= fromFrame) {
        return MoveAtFrame(fromFrame, to, finger);
    }
    const glm::vec2 from = PositionAtFrame(fromFrame, finger);
    const int frames = toFrame - fromFrame;
    for (int step = 1; step <= frames; ++step) {
        // From x 0 at frame 10 to x 100 at frame 14 this writes 25, 50, 75 and 100 at frames 11 to
        // 14. The last fraction is exactly 1.
        const float fraction = static_cast<float>(step) / static_cast<float>(frames);
        MoveAtFrame(fromFrame + step, from + (to - from) * fraction, finger);
    }
    return *this;
}

void ScriptedInput::Press(glm::vec2 position, int finger) {
    // frame_ already names the next frame to be played, because TakeDueSteps advances it before
    // returning.
    PressAtFrame(frame_, position, finger);
}

void ScriptedInput::Move(glm::vec2 position, int finger) {
    MoveAtFrame(frame_, position, finger);
}

void ScriptedInput::Release(int finger) {
    ReleaseAtFrame(frame_, finger);
}

void ScriptedInput::TapKey(Key key) {
    KeyDownAtFrame(frame_, key);
    KeyUpAtFrame(frame_ + 1, key);
}

std::vector<ScriptedInput::Step> ScriptedInput::TakeDueSteps(float unscaledDeltaTime) {
    const auto due = [this](const Step& step) {
        // `<=` lets a step written for a frame already past play on the next call instead of
        // waiting forever.
        return (step.frame && *step.frame <= frame_) ||
               (step.time && static_cast<double>(*step.time) <= time_ + TIME_TOLERANCE);
    };
    std::vector<Step> taken;
    for (const Step& step : steps_) {
        if (due(step)) {
            taken.push_back(step);
        }
    }
    // The same test must pick the same steps as the loop above, so the clocks may only advance
    // after this.
    std::erase_if(steps_, due);
    ++frame_;
    // A negative delta counts as zero, so script time never runs backwards.
    time_ += static_cast<double>(std::max(0.0f, unscaledDeltaTime));
    return taken;
}

} // namespace engine
