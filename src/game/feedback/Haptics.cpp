/*
 * Turns game events into device vibrations, either one pulse or a timed series run as a routine.
 * Static calls go through one check that the setting is on and an instance exists, and otherwise
 * do nothing. All pulses then pass through one method, which limits their rate on Android. The
 * series counted in frames get shorter in real time as the frame rate rises.
 */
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

// Waits the given number of frames; zero or less returns without waiting.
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
        // Unscaled time keeps the limit the same when the game is slowed or paused.
        const double now = engine::Time::unscaledTimeAsDouble();
        // A pulse that comes too soon is dropped, not queued, and does not move the stored time,
        // so a rapid stream still gets through at intervals.
        if (now - lastVibrationTime < minAndroidDt) {
            return;
        }
        lastVibrationTime = now;
    }
    engine::Haptics::Play(type);
}

Haptics* Haptics::Live() {
    // The setting is tested here, when a call arrives; a routine already running has to test it
    // again itself if it should stop.
    return HapticsOn() ? Instance : nullptr;
}

void Haptics::HapticVibrate(int intensity) {
    Haptics* const live = Live();
    // Negative intensities mean no pulse, while 4 and above fall to the default, a plain
    // vibration.
    if (live == nullptr || intensity < 0) {
        return;
    }
    switch (intensity) {
    case 0:
        live->Pulse(HapticType::Selection);
        break;
    case 1:
        live->Pulse(HapticType::LightImpact);
        break;
    case 2:
        live->Pulse(HapticType::MediumImpact);
        break;
    case 3:
        live->Pulse(HapticType::HeavyImpact);
        break;
    default:
        live->Pulse(HapticType::Vibration);
        break;
    }
}

void Haptics::HapticRigid() {
    if (Haptics* const live = Live()) {
        live->Pulse(HapticType::RigidImpact);
    }
}

void Haptics::NewHapticVibrate(bool soft) {
    if (Haptics* const live = Live()) {
        live->Pulse(soft ? HapticType::SoftImpact : HapticType::RigidImpact);
    }
}

void Haptics::AccelerateHaptic() {
    if (Haptics* const live = Live()) {
        live->StartRoutine(live->AccelerateRoutine());
    }
}

void Haptics::SuccessHaptic(bool soft) {
    Haptics* const live = Live();
    if (live == nullptr) {
        return;
    }
    if (soft) {
        live->StartRoutine(live->SoftSuccessRoutine());
    } else {
        live->Pulse(HapticType::Success);
    }
}

void Haptics::FailureHaptic() {
    if (Haptics* const live = Live()) {
        live->Pulse(HapticType::Failure);
    }
}

void Haptics::SuccessVibration(int times) {
    Haptics* const live = Live();
    // A second request during a running series is ignored, so two series never interleave.
    if (live != nullptr && !live->vibrating) {
        live->StartRoutine(live->SuccessVibrationRoutine(times));
    }
}

// Once started it plays to its end, whatever the setting does meanwhile.
engine::Routine Haptics::AccelerateRoutine() {
    for (int pulse = 0; pulse < BOOSTER_PULSES; ++pulse) {
        Pulse(HapticType::SoftImpact);
        // The wait also follows the last pulse: six pulses start about 0.1 s apart and the routine
        // ends near 0.6 s.
        co_await engine::WaitForSeconds(BOOSTER_INTERVAL);
    }
}

engine::Routine Haptics::SoftSuccessRoutine() {
    Pulse(HapticType::SoftImpact);
    co_await Frames(SOFT_SUCCESS_GAP_FRAMES);
    // The setting may have been switched off during the gap, so it is read again before the second
    // pulse.
    if (HapticsOn()) {
        Pulse(HapticType::SoftImpact);
    }
}

engine::Routine Haptics::SuccessVibrationRoutine(int times) {
    vibrating = true;
    Pulse(HapticType::Success);
    for (int repeat = 0; repeat < times; ++repeat) {
        // The maximum is excluded, hence the + 1: the wait is 8 to 17 frames. With times = 2 there
        // are three success pulses, and the closing light one comes 36 to 54 frames after the
        // first.
        co_await Frames(engine::Random::Range(SUCCESS_GAP_MIN_FRAMES, SUCCESS_GAP_MAX_FRAMES + 1));
        Pulse(HapticType::Success);
    }
    co_await Frames(SUCCESS_CLOSING_FRAMES);
    Pulse(HapticType::LightImpact);
    // Cleared last, so the closing pulse still belongs to the guarded series.
    vibrating = false;
}

} // namespace game
