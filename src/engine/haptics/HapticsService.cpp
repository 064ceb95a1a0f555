/*
 * Records each pulse, passes it to the rumble device if one opened and, when enabled, raises a
 * shake strength. OnFrame then fades that strength and turns it into the offset the camera reads.
 */
#include "engine/haptics/HapticsService.h"

#include "engine/core/World.h"
#include "engine/haptics/HapticPulse.h"
#include "engine/haptics/RumbleDevice.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A shake fades to nothing in about a quarter second.
constexpr float SHAKE_HALF_LIFE = 0.06f;
constexpr float SHAKE_CALM = 0.0005f;
// Two unrelated wobbles, so the camera does not just slide along a line.
constexpr float SHAKE_FREQUENCY_X = 37.0f;
constexpr float SHAKE_FREQUENCY_Y = 29.0f;

} // namespace

HapticsService& HapticsService::Of(World& world) {
    return world.GetService<HapticsService>();
}

HapticsService::HapticsService() = default;
// Defined here because the header only declares RumbleDevice, and unique_ptr needs the full type
// to delete it.
HapticsService::~HapticsService() = default;

void HapticsService::Play(HapticType type) {
    recorder_.Record(type, Time::unscaledTime(), Time::frameCount());
    Rumble(type);
    if (screenShakeEnabled_) {
        // A weaker pulse never cuts a stronger shake short, and pulses do not add up.
        shakeStrength_ = std::max(shakeStrength_, PulseFor(type).shake);
    }
}

void HapticsService::Rumble(HapticType type) {
    if (!rumbleTried_) {
        // Set before opening, so a machine without a device is asked only once, at the first
        // pulse.
        rumbleTried_ = true;
        rumble_ = RumbleDevice::Open();
    }
    if (rumble_) {
        const HapticPulse pulse = PulseFor(type);
        rumble_->Rumble(pulse.strength, pulse.milliseconds);
    }
}

void HapticsService::SetScreenShakeEnabled(bool enabled) {
    screenShakeEnabled_ = enabled;
    if (!enabled) {
        shakeStrength_ = 0.0f;
        shakeOffset_ = glm::vec3(0.0f);
    }
}

void HapticsService::OnFrame(FramePhase phase) {
    // Before the late updates, where cameras settle.
    if (phase != FramePhase::Navigation || shakeStrength_ <= 0.0f) {
        // Whatever brings the strength to zero also zeroes the offset, so nothing stale remains
        // here.
        return;
    }
    const float deltaTime = Time::unscaledDeltaTime();
    shakeClock_ += deltaTime;
    // Halving by elapsed time makes the fade independent of frame rate: 0.12 seconds leaves a
    // quarter, in one frame or ten.
    shakeStrength_ *= std::exp2(-deltaTime / SHAKE_HALF_LIFE);
    if (shakeStrength_ < SHAKE_CALM) {
        shakeStrength_ = 0.0f;
        shakeOffset_ = glm::vec3(0.0f);
        return;
    }
    shakeOffset_ =
        shakeStrength_ * glm::vec3(std::sin(shakeClock_ * SHAKE_FREQUENCY_X),
                                   std::sin(shakeClock_ * SHAKE_FREQUENCY_Y + 1.3f), 0.0f);
}

} // namespace engine
