#include "game/feedback/Haptics.h"

#include "engine/haptics/Haptics.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/core/GCM.h"

namespace game {

namespace {

using engine::HapticType;

constexpr int BOOSTER_PULSES = 6;
constexpr float BOOSTER_INTERVAL = 0.1f;
constexpr int SOFT_SUCCESS_GAP_FRAMES = 6;
// The random wait between success pulses, in frames, both ends included.
constexpr int SUCCESS_GAP_MIN_FRAMES = 8;
constexpr int SUCCESS_GAP_MAX_FRAMES = 17;
constexpr int SUCCESS_CLOSING_FRAMES = 20;

engine::Routine Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        co_await engine::NextFrame();
    }
}

} // namespace

void Haptics::Awake() {
    Instance = this;
}

void Haptics::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

bool Haptics::HapticsOn() {
    return GCM::Instance != nullptr && GCM::Instance->HasHaptics;
}

void Haptics::Pulse(HapticType type) {
    if (GCM::Android()) {
        const double now = engine::Time::unscaledTimeAsDouble();
        if (now - lastVibrationTime < minAndroidDt) {
            return;
        }
        lastVibrationTime = now;
    }
    engine::Haptics::Play(type);
}

void Haptics::HapticVibrate(int intensity) {
    if (!HapticsOn() || intensity < 0) {
        return;
    }
    switch (intensity) {
    case 0:
        Pulse(HapticType::Selection);
        break;
    case 1:
        Pulse(HapticType::LightImpact);
        break;
    case 2:
        Pulse(HapticType::MediumImpact);
        break;
    case 3:
        Pulse(HapticType::HeavyImpact);
        break;
    default:
        Pulse(HapticType::Vibration);
        break;
    }
}

void Haptics::HapticRigid() {
    if (HapticsOn()) {
        Pulse(HapticType::RigidImpact);
    }
}

void Haptics::NewHapticVibrate(bool soft) {
    if (HapticsOn()) {
        Pulse(soft ? HapticType::SoftImpact : HapticType::RigidImpact);
    }
}

void Haptics::AccelerateHaptic() {
    if (HapticsOn()) {
        StartRoutine(AccelerateRoutine());
    }
}

void Haptics::SuccessHaptic(bool soft) {
    if (!HapticsOn()) {
        return;
    }
    if (soft) {
        StartRoutine(SoftSuccessRoutine());
    } else {
        Pulse(HapticType::Success);
    }
}

void Haptics::FailureHaptic() {
    if (HapticsOn()) {
        Pulse(HapticType::Failure);
    }
}

void Haptics::SuccessVibration(int times) {
    if (HapticsOn() && !vibrating) {
        StartRoutine(SuccessVibrationRoutine(times));
    }
}

// Once started it plays to its end, whatever the setting does meanwhile.
engine::Routine Haptics::AccelerateRoutine() {
    for (int pulse = 0; pulse < BOOSTER_PULSES; ++pulse) {
        Pulse(HapticType::SoftImpact);
        co_await engine::WaitForSeconds(BOOSTER_INTERVAL);
    }
}

engine::Routine Haptics::SoftSuccessRoutine() {
    Pulse(HapticType::SoftImpact);
    co_await Frames(SOFT_SUCCESS_GAP_FRAMES);
    if (HapticsOn()) {
        Pulse(HapticType::SoftImpact);
    }
}

engine::Routine Haptics::SuccessVibrationRoutine(int times) {
    vibrating = true;
    Pulse(HapticType::Success);
    for (int repeat = 0; repeat < times; ++repeat) {
        co_await Frames(engine::Random::Range(SUCCESS_GAP_MIN_FRAMES, SUCCESS_GAP_MAX_FRAMES + 1));
        Pulse(HapticType::Success);
    }
    co_await Frames(SUCCESS_CLOSING_FRAMES);
    Pulse(HapticType::LightImpact);
    vibrating = false;
}

} // namespace game
