/*
 * Works out the speed and deceleration of the final kick. Compute picks one of two rule sets: the
 * incremental one turns the upgrade fraction into power, rolls for a jackpot and adds noise, while
 * the plain one uses extra speed, stage and level with no dice. In both, deceleration is
 * proportional to the final speed.
 */
#include "game/finish/BonusLaunch.h"

#include "engine/random/Random.h"
#include "game/core/MF.h"
#include "game/finish/BonusTuning.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace game::BonusLaunch {

namespace {

constexpr float FULL_SPEED = 0.99f;

bool RollJackpot(const float power, const float extraSpeed, const LaunchDice& dice) {
    if (extraSpeed >= FULL_SPEED && power > 0.5f) {
        // At full extra speed the chance grows from 0 at power 0.5 to 90 percent at power 1; power
        // 0.75 gives 45. The cast drops any fraction of a percent.
        return dice.chance(static_cast<int>((power - 0.5f) * 2.0f * 90.0f));
    }
    if (power > 0.7f) {
        // Without full extra speed the chance starts at power 0.7 and reaches 50 percent at power
        // 1.
        return dice.chance(static_cast<int>((power - 0.7f) / 0.3f * 50.0f));
    }
    return false;
}

LaunchPlan IncrementalLaunch(const LaunchInput& input, const LaunchDice& dice) {
    LaunchPlan launch;
    float power = CurvePower(input.powerLevelFraction);
    float noiseFloor = -0.15f;
    // Rolled on the uncapped power, because the cap below would lower the best odds.
    launch.jackpot = RollJackpot(power, input.extraSpeedNormalized, dice);
    if (launch.jackpot) {
        power = 1.0f;
        noiseFloor = 0.0f;
    } else {
        // The cap leaves full power to jackpots alone, even with the upgrade at its maximum.
        power = std::min(power, 0.94f);
    }
    const float noise = dice.range(noiseFloor, 0.15f);
    const float factor = launch.jackpot || input.extraSpeedNormalized >= FULL_SPEED
                             ? 1.0f
                             : glm::mix(0.5f, 0.9f, input.extraSpeedNormalized);
    // Noise is scaled by power, so weak launches vary less. At power 0.94 the base is 4.79 and the
    // noise moves it by up to 0.141 either way; a jackpot starts at 5 and its noise can only add.
    // The factor and the clamp come last.
    launch.speed = std::clamp((glm::mix(1.5f, 5.0f, power) + noise * power) * factor, 0.0f,
                              BonusTuning::MAX_LAUNCH_SPEED);
    launch.power = power;
    launch.deceleration = launch.speed * BonusTuning::INCREMENTAL_DECELERATION;
    return launch;
}

float LevelFactor(const int level) {
    if (level < 15) {
        return 0.8f;
    }
    return level < 30 ? 0.9f : 1.0f;
}

LaunchPlan PlainLaunch(const LaunchInput& input) {
    LaunchPlan launch;
    // Full extra speed jumps to 1.64 instead of ending the ramp at 1.4. In the early stage at
    // level 10 that becomes 1.64 * 0.75 * 0.8 = 0.984.
    float speed = input.extraSpeedNormalized >= FULL_SPEED
                      ? 1.64f
                      : glm::mix(0.3f, 1.4f, input.extraSpeedNormalized);
    if (input.earlyStage) {
        speed *= 0.75f;
    }
    launch.speed = speed * LevelFactor(input.level);
    launch.deceleration = launch.speed * BonusTuning::DECELERATION;
    return launch;
}

} // namespace

float CurvePower(const float fraction) {
    const auto& keys = BonusTuning::CURVE_POWER;
    const float x = std::clamp(fraction, keys.front().first, keys.back().first);
    for (size_t i = 1; i < keys.size(); ++i) {
        // The keys have to be sorted by fraction, since the first one at or above x closes the
        // segment used. Two keys at the same fraction would divide by zero, so the later key's
        // strength is taken there.
        if (x <= keys[i].first) {
            const float span = keys[i].first - keys[i - 1].first;
            const float t = span > 0.0f ? (x - keys[i - 1].first) / span : 1.0f;
            return std::clamp(glm::mix(keys[i - 1].second, keys[i].second, t), 0.0f, 1.0f);
        }
    }
    return std::clamp(keys.back().second, 0.0f, 1.0f);
}

LaunchPlan Compute(const LaunchInput& input, const LaunchDice& dice) {
    return input.incremental ? IncrementalLaunch(input, dice) : PlainLaunch(input);
}

LaunchDice GlobalDice() {
    return {[](const int percent) { return MF::randomChance(percent); },
            [](const float min, const float max) { return engine::Random::Range(min, max); }};
}

} // namespace game::BonusLaunch
