#pragma once

#include "engine/core/Service.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

union SDL_Event;

namespace engine {

class InputState;
class ScriptedInput;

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
    // Device events gathered between frames; applied at the start of the next frame.
    void QueueEvent(const SDL_Event& event);
    // Replaces the device with a script; nullptr gives the device back. Fingers down are
    // canceled either way.
    void UseScript(std::shared_ptr<ScriptedInput> script);
    const std::shared_ptr<ScriptedInput>& script() const { return script_; }

    void OnFrame(FramePhase phase) override;

private:
    static const InputState* Current();
    void ApplyScript();
    void ApplyQueuedEvents();
    void ApplyEvent(const SDL_Event& event);
    void ApplyMouseButton(int sdlButton, bool down, glm::vec2 position);

    std::unique_ptr<InputState> state_;
    std::vector<SDL_Event> queued_;
    std::shared_ptr<ScriptedInput> script_;
};

} // namespace engine
