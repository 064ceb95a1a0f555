#pragma once

#include "engine/haptics/HapticType.h"

namespace engine {

// How strongly and how long a motor or a screen shake renders one haptic type.
struct HapticPulse {
    float strength;   // 0 to 1
    int milliseconds; // motor time
    float shake;      // world units of screen shake at its peak
};

HapticPulse PulseFor(HapticType type);

} // namespace engine
