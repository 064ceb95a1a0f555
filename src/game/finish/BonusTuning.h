#pragma once

#include <array>
#include <utility>

namespace game::BonusTuning {

// Runway.
inline constexpr int kPlatformCopies = 25;
inline constexpr int kIncrementalPlatformCopies = 70;
inline constexpr float kLabelStep = 0.20001f;
inline constexpr float kPlatformLength = 9.0f;
inline constexpr float kLabelHeightScale = 0.11111111f;
inline constexpr float kFirstHue = 0.094444446f;
inline constexpr float kLastHue = 0.65f;
inline constexpr double kPayPerPlatform = 0.05;
inline constexpr float kBonusPlatWidth = 16.0f;

// Layout of the finish.
inline constexpr int kSprees = 3;
inline constexpr float kSpreeStart = 5.0f;
inline constexpr float kSpreeGap = 14.0f;
inline constexpr float kKickLineAhead = 3.0f;
inline constexpr float kRagdollAhead = 20.0f;
inline constexpr float kRagdollAheadTapEnding = 35.0f;
inline constexpr float kRunwayPastRagdoll = 5.0f;
inline constexpr float kRagdollScale = 1.25f;
inline constexpr float kBossRagdollScale = 1.1f;

// Launch. The power upgrade's level fraction maps to launch strength through these keys
// (fraction, strength), linear in between.
inline constexpr std::array<std::pair<float, float>, 3> kCurvePower{{
    {0.0f, 0.0f},
    {0.5f, 0.6f},
    {1.0f, 1.0f},
}};
inline constexpr float kFlightSeconds = 2.0f;
inline constexpr float kMaxLaunchSpeed = 5.05f;
inline constexpr float kIncrementalDeceleration = 0.00422f;
inline constexpr float kDeceleration = 0.005f;
inline constexpr float kLandedHipsHeight = 0.5f;
inline constexpr float kMinFlightSeconds = 0.5f;
inline constexpr float kLandedBodySpeed = 3.0f;
inline constexpr int kImpulseFrame = 2;
inline constexpr float kCameraLerp = 0.4f;

// Landing and celebration.
inline constexpr float kRayHeight = 10.0f;
inline constexpr float kRayLength = 20.0f;
inline constexpr float kCelebrationSeconds = 2.0f;
inline constexpr float kWinScreenAfter = 0.5f;
inline constexpr float kGrowTarget = 1.1f;
inline constexpr float kGrowRate = 0.1f;
inline constexpr float kRiseHeight = 1.5f;
inline constexpr float kRiseRate = 0.03f;
inline constexpr float kShimmerLow = 0.3f;
inline constexpr float kShimmerHigh = 0.8f;
inline constexpr float kShimmerDegreesPerFrame = 8.0f;
inline constexpr float kLidOpenDegrees = 120.0f;
inline constexpr float kLidRate = 0.1f;

} // namespace game::BonusTuning
