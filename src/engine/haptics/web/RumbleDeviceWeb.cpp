// In the browser the phone's vibration motor is navigator.vibrate; SDL has no haptics there.
#include "engine/haptics/RumbleDevice.h"

#include <algorithm>
#include <emscripten.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// clang-format off
EM_JS(int, BrowserCanVibrate, (), {
    return typeof navigator == 'object' && typeof navigator.vibrate == 'function' ? 1 : 0;
});

// Strength has no meaning to navigator.vibrate; a weak pulse is a shorter one. Before the
// player has touched the page the browser refuses it, loudly, so it is not asked then.
EM_JS(void, BrowserVibrate, (int milliseconds), {
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) {
        return;
    }
    try {
        navigator.vibrate(milliseconds);
    } catch (error) {
    }
});
// clang-format on

} // namespace

std::unique_ptr<RumbleDevice> RumbleDevice::Open() {
    if (BrowserCanVibrate() == 0) {
        spdlog::info("no haptics: the browser cannot vibrate");
        return nullptr;
    }
    spdlog::info("haptics on '{}'", "navigator.vibrate");
    return std::unique_ptr<RumbleDevice>(new RumbleDevice(nullptr));
}

RumbleDevice::~RumbleDevice() = default;

const char* RumbleDevice::name() const {
    // No SDL device stands behind it here.
    return haptic_ == nullptr ? "navigator.vibrate" : "";
}

void RumbleDevice::Rumble(float strength, int milliseconds) {
    const float scaled =
        static_cast<float>(std::max(0, milliseconds)) * std::clamp(strength, 0.0f, 1.0f);
    if (scaled >= 1.0f) {
        BrowserVibrate(static_cast<int>(scaled));
    }
}

} // namespace engine
