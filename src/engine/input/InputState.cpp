/*
 * Each frame BeginFrame resets the per-frame state, the events arrive, and EndFrame then turns
 * fingers and extra buttons into one mouse.
 */
#include "engine/input/InputState.h"

namespace engine {

void InputState::BeginFrame() {
    fingers.BeginFrame();
    keys.BeginFrame();
    extraButtons.BeginFrame();
    mouse.BeginFrame();
}

void InputState::EndFrame() {
    touches = fingers.Touches();
    const bool fingerDown = fingers.anyDown();
    // Comparing with what the mouse already holds gives one Press per change, so a second finger
    // adds none.
    if (fingerDown && !mouse.held(0)) {
        mouse.Press(0);
    } else if (!fingerDown && mouse.held(0)) {
        mouse.Release(0);
    }
    for (int button = 1; button <= 2; ++button) {
        if (extraButtons.held(button) && !mouse.held(button)) {
            mouse.Press(button);
        } else if (!extraButtons.held(button) && mouse.held(button)) {
            mouse.Release(button);
        }
    }
    glm::vec2 primary;
    if (fingers.PrimaryPosition(primary)) {
        // With no primary finger the pointer stays where it was.
        pointerPosition = primary;
    }
    mousePosition = pointerPosition;
}

} // namespace engine
