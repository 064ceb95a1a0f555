/*
 * Opens the first SDL haptic device that accepts simple rumble and plays pulses on it. The object
 * owns both the open device and one reference on SDL's haptic subsystem.
 */
#include "engine/haptics/RumbleDevice.h"

#include <SDL.h>
#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

std::unique_ptr<RumbleDevice> RumbleDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        spdlog::info("no haptics: {}", SDL_GetError());
        return nullptr;
    }
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (haptic == nullptr) {
            continue;
        }
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            auto device = std::unique_ptr<RumbleDevice>(new RumbleDevice(haptic));
            spdlog::info("haptics on '{}'", device->name());
            return device;
        }
        // Opened but unable to rumble: close it before trying the next index.
        SDL_HapticClose(haptic);
    }
    // No object exists whose destructor would give back the subsystem reference, so it is returned
    // here.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

RumbleDevice::~RumbleDevice() {
    // The device must close while the subsystem is still up.
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

const char* RumbleDevice::name() const {
    const char* name = SDL_HapticName(SDL_HapticIndex(haptic_));
    return name != nullptr ? name : "";
}

void RumbleDevice::Rumble(float strength, int milliseconds) {
    // A negative duration cast to Uint32 would become a huge one, hence the floor at zero.
    if (SDL_HapticRumblePlay(haptic_, std::clamp(strength, 0.0f, 1.0f),
                             static_cast<Uint32>(std::max(0, milliseconds))) != 0) {
        spdlog::debug("rumble failed: {}", SDL_GetError());
    }
}

} // namespace engine
