#pragma once

#include "engine/core/Service.h"
#include "engine/input/Key.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Touch.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <vector>

union SDL_Event;

namespace engine {

class InputState;

// The fingers, mouse and keys of this frame. Positions are pixels with the origin at the bottom
// left. On desktop the left mouse button is a finger; whichever finger comes first also drives
// mouse button 0 and the mouse position, so rules written for either read both.
class Input : public Service {
public:
    Input();
    ~Input() override;

    static int touchCount();
    // The touch at `index` (0 ≤ index < touchCount()), oldest first; a default touch otherwise.
    static Touch GetTouch(int index);
    // Buttons: 0 left (or the finger), 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // The window's size in points and its drawable size in pixels, to map device positions.
    void SetSurface(glm::ivec2 windowPoints, glm::ivec2 drawablePixels);
    // The same for a game drawn in a part of the drawable (a letterbox): `area` is its
    // offset and size in drawable pixels from the bottom left; positions are reported in it.
    void SetSurface(glm::ivec2 windowPoints, glm::ivec2 drawablePixels, glm::ivec4 area);
    // Device events gathered between frames; applied at the start of the next frame.
    void QueueEvent(const SDL_Event& event);
    // Replaces the device with a script; nullptr gives the device back. Fingers down are
    // canceled either way.
    void UseScript(std::shared_ptr<ScriptedInput> script);
    const std::shared_ptr<ScriptedInput>& script() const { return script_; }

    // Hears every finger and key action as it is applied, from the device or a script, with
    // `frame` set to the input frame it is applied on (counted from 0 since this Input began):
    // written back into a ScriptedInput from frame 0, the steps replay the same input.
    using Recorder = std::function<void(const ScriptedInput::Step&)>;
    void SetRecorder(Recorder recorder) { recorder_ = std::move(recorder); }
    int framesApplied() const { return framesApplied_; }

    void OnFrame(FramePhase phase) override;

private:
    static const InputState* Current();
    void ApplyScript();
    void ApplyQueuedEvents();
    void ApplyEvent(const SDL_Event& event);
    void ApplyMouseButton(int sdlButton, bool down, glm::vec2 position);
    void PressFinger(std::int64_t source, glm::vec2 position);
    void MoveFinger(std::int64_t source, glm::vec2 position);
    void ReleaseFinger(std::int64_t source, bool canceled);
    void CancelAllFingers();
    void PointAt(glm::vec2 position);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void Record(ScriptedInput::Step step) const;

    std::unique_ptr<InputState> state_;
    std::vector<SDL_Event> queued_;
    std::shared_ptr<ScriptedInput> script_;
    Recorder recorder_;
    int framesApplied_ = 0;
    // The recorded finger number of each source that is down.
    std::map<std::int64_t, int> recordedFingers_;
};

} // namespace engine
