/*
 * Turns a haptic type into lowercase words with static storage.
 */
#include "engine/haptics/HapticType.h"

namespace engine {

const char* HapticTypeName(HapticType type) {
    switch (type) {
    case HapticType::Selection:
        return "selection";
    case HapticType::LightImpact:
        return "light impact";
    case HapticType::MediumImpact:
        return "medium impact";
    case HapticType::HeavyImpact:
        return "heavy impact";
    case HapticType::RigidImpact:
        return "rigid impact";
    case HapticType::SoftImpact:
        return "soft impact";
    case HapticType::Success:
        return "success";
    case HapticType::Failure:
        return "failure";
    // Vibration leaves the switch for the shared return, which also names a value outside the
    // enum; without a default, compilers can warn about a missing type.
    case HapticType::Vibration:
        break;
    }
    return "vibration";
}

} // namespace engine
