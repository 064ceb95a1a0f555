#pragma once

#include <span>

namespace game {

// How close the chasing crowd is behind the player, and what the screen makes of it.
struct ChaseDanger {
    // Smallest lead over a chaser; the largest float when nobody chases.
    float gap = 0.0f;
    // Whether the freeze button is to be shown or hidden at all this frame.
    bool decidesFreezeButton = false;
    bool showFreezeButton = false;
    float vignetteAlpha = 0.0f;

    // `chaserZ` holds the z of each live chaser; `chaseListSize` counts every entry the level
    // keeps, live or not.
    static ChaseDanger Evaluate(float playerZ, std::span<const float> chaserZ, int chaseListSize,
                                float finishZ, int winStreak);
};

} // namespace game
