/*
 * Keeps one byte of flags per button. BeginFrame must run before a frame's presses and releases,
 * because it clears the previous frame's edges.
 */
#include "engine/input/ButtonStates.h"

namespace engine {

void ButtonStates::BeginFrame() {
    for (std::uint8_t& flags : flags_) {
        flags &= static_cast<std::uint8_t>(~(PRESSED | RELEASED));
        if ((flags & RELEASE_PENDING) != 0) {
            flags = RELEASED;
        }
    }
}

void ButtonStates::Press(int button) {
    if (!Valid(button)) {
        return;
    }
    std::uint8_t& flags = flags_[static_cast<size_t>(button)];
    // A new press withdraws a held-over release: press, release, press in one frame leaves the
    // button held.
    flags &= static_cast<std::uint8_t>(~RELEASE_PENDING);
    if ((flags & HELD) == 0) {
        flags |= HELD | PRESSED;
    }
}

void ButtonStates::Release(int button) {
    if (!Valid(button)) {
        return;
    }
    std::uint8_t& flags = flags_[static_cast<size_t>(button)];
    if ((flags & HELD) == 0) {
        return;
    }
    if ((flags & PRESSED) != 0) {
        // HELD stays set until BeginFrame replaces all flags with RELEASED.
        flags |= RELEASE_PENDING;
        return;
    }
    flags = static_cast<std::uint8_t>((flags & ~HELD) | RELEASED);
}

void ButtonStates::ReleaseAll() {
    for (int button = 0; button < CAPACITY; ++button) {
        Release(button);
    }
}

} // namespace engine
