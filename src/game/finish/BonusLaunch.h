#pragma once

#include <functional>

namespace game {

// What decides how hard the final victim is kicked down the runway.
struct LaunchInput {
    bool incremental = false;
    // The power upgrade's level over its maximum level, 0..1.
    float powerLevelFraction = 0.0f;
    // The player's extra speed at the kick, 0..1.
    float extraSpeedNormalized = 0.0f;
    // The early tutorial levels launch softer.
    bool earlyStage = false;
    int level = 0;
};

struct LaunchPlan {
    float speed = 0.0f;
    float deceleration = 0.0f;
    // The power fraction after the jackpot roll (0 when not incremental).
    float power = 0.0f;
    bool jackpot = false;
};

// The random draws the launch needs, replaceable so the rules can be checked exactly.
struct LaunchDice {
    // True with the given whole percent chance.
    std::function<bool(int percent)> chance;
    // A float in [min, max].
    std::function<float(float min, float max)> range;
};

namespace BonusLaunch {

// The launch strength for a power fraction, through the tuned curve; clamped to 0..1.
float CurvePower(float fraction);
LaunchPlan Compute(const LaunchInput& input, const LaunchDice& dice);
// The dice of the global random generator.
LaunchDice GlobalDice();

} // namespace BonusLaunch

} // namespace game
