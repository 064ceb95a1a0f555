#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// Held, pressed-this-frame and released-this-frame flags of a small set of buttons. A release
// in the same frame as its press is reported on the next frame, so neither edge is lost.
class ButtonStates {
public:
    static constexpr int CAPACITY = 64;

    void BeginFrame();
    void Press(int button);
    void Release(int button);
    void ReleaseAll();

    bool held(int button) const { return Has(button, HELD); }
    bool pressed(int button) const { return Has(button, PRESSED); }
    bool released(int button) const { return Has(button, RELEASED); }

private:
    static constexpr std::uint8_t HELD = 1;
    static constexpr std::uint8_t PRESSED = 2;
    static constexpr std::uint8_t RELEASED = 4;
    static constexpr std::uint8_t RELEASE_PENDING = 8;

    static bool Valid(int button) { return button >= 0 && button < CAPACITY; }
    bool Has(int button, std::uint8_t flag) const {
        return Valid(button) && (flags_[static_cast<std::size_t>(button)] & flag) != 0;
    }

    std::array<std::uint8_t, CAPACITY> flags_{};
};

} // namespace engine
