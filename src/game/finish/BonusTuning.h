/*
 * Holds the fixed numbers of the finish, from the runway through launch and landing to the
 * celebration. All are inline constexpr, so including files share one definition and can use the
 * values at compile time. The launch curve is read between neighbouring keys: a fraction of 0.25
 * gives a strength of 0.3, and 0.75 gives 0.8.
 */
#pragma once

#include <array>
#include <utility>

namespace game::BonusTuning {

// Runway.
inline constexpr int PLATFORM_COPIES = 25;
// At a PLATFORM_LENGTH of 9 these copies span 630 units, against 225 for PLATFORM_COPIES.
inline constexpr int INCREMENTAL_PLATFORM_COPIES = 70;
inline constexpr float LABEL_STEP = 0.20001f;
inline constexpr float PLATFORM_LENGTH = 9.0f;
inline constexpr float LABEL_HEIGHT_SCALE = 0.11111111f;
// On a hue circle running from 0 to 1, this and LAST_HUE are 34 and 234 degrees, orange to blue.
inline constexpr float FIRST_HUE = 0.094444446f;
inline constexpr float LAST_HUE = 0.65f;
inline constexpr double PAY_PER_PLATFORM = 0.05;
inline constexpr float BONUS_PLAT_WIDTH = 16.0f;

// Layout of the finish.
inline constexpr int SPREES = 3;
inline constexpr float SPREE_START = 5.0f;
inline constexpr float SPREE_GAP = 14.0f;
inline constexpr float KICK_LINE_AHEAD = 3.0f;
inline constexpr float RAGDOLL_AHEAD = 20.0f;
inline constexpr float RAGDOLL_AHEAD_TAP_ENDING = 35.0f;
inline constexpr float RUNWAY_PAST_RAGDOLL = 5.0f;
inline constexpr float RAGDOLL_SCALE = 1.25f;
inline constexpr float BOSS_RAGDOLL_SCALE = 1.1f;

// Launch. The power upgrade's level fraction maps to launch strength through these keys
// (fraction, strength), linear in between.
inline constexpr std::array<std::pair<float, float>, 3> CURVE_POWER{{
    {0.0f, 0.0f},
    {0.5f, 0.6f},
    {1.0f, 1.0f},
}};
inline constexpr float FLIGHT_SECONDS = 2.0f;
inline constexpr float MAX_LAUNCH_SPEED = 5.05f;
inline constexpr float INCREMENTAL_DECELERATION = 0.00422f;
inline constexpr float DECELERATION = 0.005f;
inline constexpr float LANDED_HIPS_HEIGHT = 0.5f;
inline constexpr float MIN_FLIGHT_SECONDS = 0.5f;
inline constexpr float LANDED_BODY_SPEED = 3.0f;
inline constexpr int IMPULSE_FRAME = 2;
inline constexpr float CAMERA_LERP = 0.4f;

// Landing and celebration.
inline constexpr float RAY_HEIGHT = 10.0f;
inline constexpr float RAY_LENGTH = 20.0f;
inline constexpr float CELEBRATION_SECONDS = 2.0f;
inline constexpr float WIN_SCREEN_AFTER = 0.5f;
inline constexpr float GROW_TARGET = 1.1f;
inline constexpr float GROW_RATE = 0.1f;
inline constexpr float RISE_HEIGHT = 1.5f;
inline constexpr float RISE_RATE = 0.03f;
inline constexpr float SHIMMER_LOW = 0.3f;
inline constexpr float SHIMMER_HIGH = 0.8f;
// Counted per frame, not per second: a full turn takes 45 frames.
inline constexpr float SHIMMER_DEGREES_PER_FRAME = 8.0f;
inline constexpr float LID_OPEN_DEGREES = 120.0f;
inline constexpr float LID_RATE = 0.1f;

} // namespace game::BonusTuning
