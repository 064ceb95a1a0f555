#include "game/player/ChaseDanger.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr float kFreezeGap = 5.5f;
constexpr int kFreezeCrowd = 10;
constexpr float kVignetteGap = 7.0f;
constexpr float kVignetteMinAlpha = 0.25f;

} // namespace

ChaseDanger ChaseDanger::Evaluate(const float playerZ, const std::span<const float> chaserZ,
                                  const int chaseListSize, const float finishZ,
                                  const int winStreak) {
    ChaseDanger danger;
    danger.gap = std::numeric_limits<float>::max();
    for (const float z : chaserZ) {
        danger.gap = std::min(danger.gap, playerZ - z);
    }
    danger.decidesFreezeButton = winStreak < 0 || playerZ >= finishZ * 0.5f;
    danger.showFreezeButton =
        danger.gap <= kFreezeGap && chaseListSize >= kFreezeCrowd && playerZ <= finishZ;
    if (danger.gap <= kVignetteGap) {
        const float t = std::clamp((kVignetteGap - danger.gap) / kVignetteGap, 0.0f, 1.0f);
        danger.vignetteAlpha = kVignetteMinAlpha + (1.0f - kVignetteMinAlpha) * t;
    }
    return danger;
}

} // namespace game
