/*
 * Derives the freeze button and vignette state from positions passed in, keeping nothing between
 * calls; both follow from the smallest gap.
 */
#include "game/player/ChaseDanger.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr float FREEZE_GAP = 5.5f;
constexpr int FREEZE_CROWD = 10;
constexpr float VIGNETTE_GAP = 7.0f;
constexpr float VIGNETTE_MIN_ALPHA = 0.25f;

} // namespace

ChaseDanger ChaseDanger::Evaluate(const float playerZ, const std::span<const float> chaserZ,
                                  const int chaseListSize, const float finishZ,
                                  const int winStreak) {
    ChaseDanger danger;
    // Starting at the largest float makes both distance tests below fail when there are no
    // chasers.
    danger.gap = std::numeric_limits<float>::max();
    for (const float z : chaserZ) {
        danger.gap = std::min(danger.gap, playerZ - z);
    }
    // A negative streak decides from the start, otherwise from halfway to the finish.
    danger.decidesFreezeButton = winStreak < 0 || playerZ >= finishZ * 0.5f;
    danger.showFreezeButton =
        danger.gap <= FREEZE_GAP && chaseListSize >= FREEZE_CROWD && playerZ <= finishZ;
    if (danger.gap <= VIGNETTE_GAP) {
        // A gap of 7 gives alpha 0.25, 3.5 gives 0.625, and 0 or less gives 1.
        const float t = std::clamp((VIGNETTE_GAP - danger.gap) / VIGNETTE_GAP, 0.0f, 1.0f);
        danger.vignetteAlpha = VIGNETTE_MIN_ALPHA + (1.0f - VIGNETTE_MIN_ALPHA) * t;
    }
    return danger;
}

} // namespace game
