#pragma once

#include <cstdint>
#include <random>

namespace game {

// The scenery's own draws, seeded from the run's seed and the level, so that dressing the
// street never shifts the global sequence the crowd, the saws and the bot's runs are drawn from.
// Ranges as the global generator's: integers exclude the maximum, floats include both ends.
class SceneryRandom {
public:
    explicit SceneryRandom(const std::uint32_t seed = 1u) : generator_(seed == 0u ? 1u : seed) {}

    float Range(const float min, const float max) {
        const float unit = static_cast<float>(generator_() - std::minstd_rand::min()) /
                           static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
        return min + (max - min) * unit;
    }
    int Range(const int min, const int max) {
        if (max <= min) {
            return min;
        }
        const auto span = static_cast<std::uint32_t>(max - min);
        return min + static_cast<int>((generator_() - std::minstd_rand::min()) % span);
    }
    bool Chance(const float probability) { return Range(0.0f, 1.0f) < probability; }

private:
    std::minstd_rand generator_;
};

} // namespace game
