#pragma once

namespace engine {

// The effects a phone's haptics offer: typed impacts, notification patterns and the plain
// vibration of the motor.
enum class HapticType {
    Selection,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    Success,
    Failure,
    Vibration,
};

const char* HapticTypeName(HapticType type);

} // namespace engine
