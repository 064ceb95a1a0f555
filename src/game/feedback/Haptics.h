#pragma once

#include "engine/core/Component.h"
#include "engine/haptics/HapticType.h"

namespace game {

// The one way the game vibrates the phone: named patterns over the engine's haptics, silent
// while the player's haptics setting is off, and on the phone spaced so the motor is not
// flooded with pulses it cannot tell apart.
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
    void HapticVibrate(int intensity);
    void HapticRigid();
    void NewHapticVibrate(bool soft);
    // Six soft impacts 0.1 s apart, for the booster.
    void AccelerateHaptic();
    // Soft: two soft impacts six frames apart; otherwise one success effect.
    void SuccessHaptic(bool soft);
    void FailureHaptic();
    // Success pulses `times` more times at random short intervals, closed by a light tap.
    void SuccessVibration(int times);

    void Awake() override;
    void OnDestroy() override;

private:
    static bool HapticsOn();
    // Every pulse passes here: the phone's spacing gate, then the device.
    void Pulse(engine::HapticType type);
    engine::Routine AccelerateRoutine();
    engine::Routine SoftSuccessRoutine();
    engine::Routine SuccessVibrationRoutine(int times);
};

} // namespace game
