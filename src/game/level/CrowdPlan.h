#pragma once

#include <vector>

namespace game {

// The patterns a crowd slot can hold.
enum class CrowdSlot : int {
    Lone = 0,
    Couple = 1,
    Pack = 2,
    Cyclist = 3,
    Cop = 4,
    Athletic = 5,
    DoubleSpree = 6,
};

// How many slots a crowd section has, how far apart, and the codes they are drawn from, by
// the level stage and the difficulty.
struct CrowdPlan {
    int slots = 0;
    float spacing = 0.0f;
    std::vector<CrowdSlot> codes;

    // The plan for the current level; the codes are not shuffled yet.
    static CrowdPlan ForLevel();
};

} // namespace game
