#pragma once

#include "engine/core/Component.h"
#include "engine/haptics/HapticType.h"

namespace game {

// The one way the game vibrates the phone: named patterns over the engine's haptics, silent
// while the player's haptics setting is off, and on the phone spaced so the motor is not
// flooded with pulses it cannot tell apart. Every call is static and goes to the live
// instance, so a caller in a scene without one simply gets no vibration.
class Haptics : public engine::Component {
public:
    inline static Haptics* Instance = nullptr;

    // The multi-pulse success pattern is running.
    bool vibrating = false;
    // Unscaled seconds of the last pulse let through on the phone; none yet at start.
    double lastVibrationTime = -1.0e9;
    float minAndroidDt = 0.1f;

    // 0 selection, 1 light, 2 medium, 3 heavy impact, above 3 the plain vibration;
    // negative plays nothing.
    static void HapticVibrate(int intensity);
    static void HapticRigid();
    static void NewHapticVibrate(bool soft);
    // Six soft impacts 0.1 s apart, for the booster.
    static void AccelerateHaptic();
    // Soft: two soft impacts six frames apart; otherwise one success effect.
    static void SuccessHaptic(bool soft);
    static void FailureHaptic();
    // Success pulses `times` more times at random short intervals, closed by a light tap.
    static void SuccessVibration(int times);

    void Awake() override;
    void OnDestroy() override;

private:
    static bool HapticsOn();
    // The instance to vibrate with, or null when there is none or the setting is off.
    static Haptics* Live();
    // Every pulse passes here: the phone's spacing gate, then the device.
    void Pulse(engine::HapticType type);
    engine::Routine AccelerateRoutine();
    engine::Routine SoftSuccessRoutine();
    engine::Routine SuccessVibrationRoutine(int times);
};

} // namespace game
