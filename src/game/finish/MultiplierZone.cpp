/*
 * Maps the arrow's x to its zone, mirrored about zero: the multiplier falls and the label moves
 * outwards as |x| passes each edge.
 */
#include "game/finish/MultiplierZone.h"

#include <array>
#include <cmath>

namespace game {
namespace {

// Zone edges on |x|, from the middle out.
constexpr std::array<float, 3> EDGES{64.0f, 163.0f, 245.0f};
constexpr int MIDDLE_LABEL = 3;

} // namespace

MultiplierZone MultiplierZoneAt(const float x) {
    const float distance = std::abs(x);
    const float side = x >= 0.0f ? 1.0f : -1.0f;
    if (distance <= EDGES[0]) {
        return {5, MIDDLE_LABEL, 0.0f};
    }
    // For x = -100 ring 1 matches, giving multiplier 4, label 2 and a tick at -113.5.
    for (int ring = 1; ring < static_cast<int>(EDGES.size()); ++ring) {
        if (distance <= EDGES[ring]) {
            const int label = MIDDLE_LABEL + static_cast<int>(side) * ring;
            const float middle = (EDGES[ring - 1] + EDGES[ring]) * 0.5f;
            return {5 - ring, label, side * middle};
        }
    }
    // Beyond the last edge, x = 250 gives label 6 and x = -250 label 0.
    return {2, MIDDLE_LABEL + static_cast<int>(side) * 3, std::nullopt};
}

} // namespace game
