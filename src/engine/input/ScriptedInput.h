#pragma once

#include "engine/input/Key.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

// A list of timed finger actions that stands in for the device, for tests and for the bot.
// Frames count from 0, the first frame the script is played; times are unscaled seconds from
// that same frame. Positions are pixels with the origin at the bottom left.
class ScriptedInput {
public:
    // Point moves the mouse pointer with no finger down, as a desktop mouse does.
    enum class Action { Press, Move, Release, Cancel, KeyDown, KeyUp, Point };

    struct Step {
        Action action = Action::Press;
        int finger = 0;
        glm::vec2 position{0.0f};
        std::optional<int> frame;
        std::optional<float> time;
        // For KeyDown and KeyUp.
        Key key = Key::None;
    };

    ScriptedInput& PressAtFrame(int frame, glm::vec2 position, int finger = 0);
    ScriptedInput& MoveAtFrame(int frame, glm::vec2 position, int finger = 0);
    ScriptedInput& ReleaseAtFrame(int frame, int finger = 0);
    ScriptedInput& CancelAtFrame(int frame, int finger = 0);
    ScriptedInput& KeyDownAtFrame(int frame, Key key);
    ScriptedInput& KeyUpAtFrame(int frame, Key key);
    // Adds a step as written, for scripts read back from a file.
    ScriptedInput& AddStep(const Step& step) { return Add(step); }
    ScriptedInput& PressAtTime(float seconds, glm::vec2 position, int finger = 0);
    ScriptedInput& MoveAtTime(float seconds, glm::vec2 position, int finger = 0);
    ScriptedInput& ReleaseAtTime(float seconds, int finger = 0);
    // Moves from where the finger is at `fromFrame` to `to` in even steps, one per frame,
    // arriving at `toFrame`.
    ScriptedInput& SlideAtFrames(int fromFrame, int toFrame, glm::vec2 to, int finger = 0);

    // Live control for a bot: the action is played on the next frame.
    void Press(glm::vec2 position, int finger = 0);
    void Move(glm::vec2 position, int finger = 0);
    void Release(int finger = 0);
    // A key pressed on the next frame and let go on the one after.
    void TapKey(Key key);

    // The actions due on the frame being played, in the order they were written; advances the
    // script's clock by `unscaledDeltaTime` for the following frame.
    std::vector<Step> TakeDueSteps(float unscaledDeltaTime);

    bool finished() const { return steps_.empty(); }
    int framesPlayed() const { return frame_; }

private:
    ScriptedInput& Add(Step step);
    // Where the written script leaves `finger` at `frame`, for slides.
    glm::vec2 PositionAtFrame(int frame, int finger) const;

    std::vector<Step> steps_;
    int frame_ = 0;
    double time_ = 0.0;
};

} // namespace engine
