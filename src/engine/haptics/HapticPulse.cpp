#include "engine/haptics/HapticPulse.h"

namespace engine {

// Short and light for the frequent ticks, longer and stronger for the rare big moments; the
// plain vibration is the motor's long default buzz.
HapticPulse PulseFor(HapticType type) {
    switch (type) {
    case HapticType::Selection:
        return {0.15f, 12, 0.01f};
    case HapticType::LightImpact:
        return {0.3f, 20, 0.02f};
    case HapticType::MediumImpact:
        return {0.5f, 30, 0.04f};
    case HapticType::HeavyImpact:
        return {0.8f, 45, 0.08f};
    case HapticType::RigidImpact:
        return {0.9f, 15, 0.05f};
    case HapticType::SoftImpact:
        return {0.35f, 40, 0.03f};
    case HapticType::Success:
        return {0.6f, 80, 0.05f};
    case HapticType::Failure:
        return {0.8f, 120, 0.08f};
    case HapticType::Vibration:
        break;
    }
    return {1.0f, 400, 0.1f};
}

} // namespace engine
