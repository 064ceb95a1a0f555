#pragma once

#include "engine/input/ButtonStates.h"
#include "engine/input/FingerTracker.h"
#include "engine/input/Touch.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

// What Input reports this frame, and what it needs to work it out.
class InputState {
public:
    void BeginFrame();
    // Derives the touches and mouse button 0 from the fingers once the frame's events are in.
    void EndFrame();

    FingerTracker fingers;
    ButtonStates keys;
    // Mouse buttons 1 and 2; button 0 follows the fingers.
    ButtonStates extraButtons;
    ButtonStates mouse;
    std::vector<Touch> touches;
    // Where the mouse pointer is, with or without a button down.
    glm::vec2 pointerPosition{0.0f};
    glm::vec2 mousePosition{0.0f};

    // The drawable in pixels, and the part of it the game is drawn in.
    int widthPixels = 540;
    int heightPixels = 1110;
    glm::vec2 areaOffset{0.0f};
    glm::vec2 pixelsPerPoint{1.0f};
};

} // namespace engine
