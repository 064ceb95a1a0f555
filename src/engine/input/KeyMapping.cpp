/*
 * Turns SDL keycodes into engine keys, by offset for letters, digits and function keys and by a
 * switch for the rest.
 */
#include "engine/input/KeyMapping.h"

#include <SDL.h>

namespace engine {

Key KeyFromSdl(std::int32_t sdlKeycode) {
    // SDLK_c is 2 past SDLK_a and so gives Key::A + 2. This needs Key to keep its letters
    // consecutive and in the same order; the digit and function key ranges below need the same.
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (sdlKeycode - SDLK_a));
    }
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (sdlKeycode - SDLK_0));
    }
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (sdlKeycode - SDLK_F1));
    }
    switch (sdlKeycode) {
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
        return Key::Return;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_LEFT:
        return Key::LeftArrow;
    case SDLK_RIGHT:
        return Key::RightArrow;
    case SDLK_UP:
        return Key::UpArrow;
    case SDLK_DOWN:
        return Key::DownArrow;
    // Both sides give one key, so callers can't tell left from right.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::Control;
    default:
        return Key::None;
    }
}

} // namespace engine
