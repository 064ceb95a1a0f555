#pragma once

#include <SDL_haptic.h>
#include <memory>

namespace engine {

// The first SDL haptic device that can rumble, if there is one (private to haptics).
class RumbleDevice {
public:
    // Null when the machine has nothing that rumbles.
    static std::unique_ptr<RumbleDevice> Open();
    ~RumbleDevice();
    RumbleDevice(const RumbleDevice&) = delete;
    RumbleDevice& operator=(const RumbleDevice&) = delete;

    const char* name() const;
    void Rumble(float strength, int milliseconds);

private:
    explicit RumbleDevice(SDL_Haptic* haptic) : haptic_(haptic) {}

    SDL_Haptic* haptic_;
};

} // namespace engine
