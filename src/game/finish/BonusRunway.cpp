/*
 * Derives each platform's label, hue and payout from its index alone, plus the platform count for
 * the hue. Nothing is stored, so the functions can be called in any order.
 */
#include "game/finish/BonusRunway.h"

#include "game/finish/BonusTuning.h"

#include <cmath>
#include <glm/glm.hpp>
#include <string>

namespace game::BonusRunway {

int PlatformCount(const bool incremental) {
    return 1 +
           (incremental ? BonusTuning::INCREMENTAL_PLATFORM_COPIES : BonusTuning::PLATFORM_COPIES);
}

float LabelMultiplier(const int index) {
    // Index 0 reads 1.0, and each further platform adds one step to the running sum.
    float multiplier = 1.0f;
    for (int i = 0; i < index; ++i) {
        multiplier += BonusTuning::LABEL_STEP;
    }
    return multiplier;
}

std::string Label(const int index) {
    const float multiplier = LabelMultiplier(index);
    int whole = static_cast<int>(std::floor(multiplier));
    // Rounds to the nearest tenth: a multiplier just over 1.6 gives whole 1 and tenth 6, so
    // "x1.6".
    int tenth = static_cast<int>(std::lround((multiplier - static_cast<float>(whole)) * 10.0f));
    // A fraction that rounds up to ten tenths belongs to the next whole number.
    if (tenth >= 10) {
        whole += 1;
        tenth -= 10;
    }
    return "x" + std::to_string(whole) + "." + std::to_string(tenth);
}

float Hue(const int index, const int count) {
    if (count <= 0) {
        return BonusTuning::FIRST_HUE;
    }
    // Dividing by the count, not the count less one, means the last platform stops short of
    // LAST_HUE: index 9 of 10 gives 0.9.
    const float t = static_cast<float>(index) / static_cast<float>(count);
    return glm::mix(BonusTuning::FIRST_HUE, BonusTuning::LAST_HUE, t);
}

int LandingEarnings(const int earned, const int index) {
    const double scaled =
        (1.0 + BonusTuning::PAY_PER_PLATFORM * index) * static_cast<double>(earned);
    // Fractions are dropped twice, here and in the halving: 105 earned at index 2 scales to 115.5,
    // becomes 115 and pays 57.
    const int whole = static_cast<int>(std::trunc(scaled));
    return whole / 2;
}

} // namespace game::BonusRunway
