#pragma once

#include "engine/haptics/HapticRecorder.h"
#include "engine/haptics/HapticType.h"

#include <glm/glm.hpp>

namespace engine {

// The phone's vibration, on the current World's haptics service.
class Haptics {
public:
    static void Play(HapticType type);
    // The plain vibration of the motor.
    static void Vibrate();
    static HapticRecorder& recorder();

    static void SetScreenShake(bool enabled);
    // What the camera adds to its position this frame (camera axes, world units).
    static glm::vec3 screenShakeOffset();
};

} // namespace engine
