#pragma once

#include <optional>

namespace game {

// One zone of the multiplier bar under the arrow.
struct MultiplierZone {
    int multiplier = 2;
    // Index of the zone's label among the seven, left to right.
    int label = 0;
    // Where the arrow ticks as it crosses the zone; the outer zones never tick.
    std::optional<float> tickX;

    bool operator==(const MultiplierZone&) const = default;
};

// The zone of the arrow at anchored x; edges on |x| belong to the inner zone.
MultiplierZone MultiplierZoneAt(float x);

} // namespace game
