/*
 * Chooses how many pattern slots a crowd section gets, their spacing and the codes to fill them.
 * The difficulty table applies only with the adaptive test on and a difficulty above 3; otherwise
 * the level stage decides. The caller indexes codes by slot, so there must be at least as many
 * codes as slots.
 */
#include "game/level/CrowdPlan.h"

#include "game/core/AB.h"
#include "game/core/GCM.h"

namespace game {
namespace {

using enum CrowdSlot;

CrowdPlan ByStage() {
    const std::vector<CrowdSlot> codes{Lone,    Lone,    Couple, Pack,    Pack,
                                       Cyclist, Cyclist, Cop,    Athletic};
    if (GCM::LS0()) {
        return {7, 12.0f, codes};
    }
    if (GCM::LS1()) {
        return {7, 11.5f, codes};
    }
    if (GCM::LS2()) {
        return {8, 11.0f, codes};
    }
    return {8, 10.5f, codes};
}

CrowdPlan ByDifficulty(const int difficulty) {
    const std::vector<CrowdSlot> codes{Lone,    Lone,    Couple, Couple,   Pack,    Pack,
                                       Cyclist, Cyclist, Cop,    Athletic, Athletic};
    switch (difficulty) {
    case 4:
        return {9, 9.5f, codes};
    case 5:
        return {10, 8.0f, codes};
    default:
        return {11, 8.0f, codes};
    }
}

} // namespace

CrowdPlan CrowdPlan::ForLevel() {
    const int difficulty = GCM::currentDifficultyLevel();
    CrowdPlan plan =
        AB::AdaptiveDifficulty() && difficulty > 3 ? ByDifficulty(difficulty) : ByStage();
    // Nine stage codes still cover 8 + 1 slots, but the hardest difficulty goes to 12 slots with
    // 11 codes, which the loop below tops up.
    if (AB::StretchFever()) {
        ++plan.slots;
    }
    // A gang level at the top difficulty has one slot more than there are codes: it gets
    // another lone pedestrian.
    while (static_cast<int>(plan.codes.size()) < plan.slots) {
        plan.codes.push_back(Lone);
    }
    return plan;
}

} // namespace game
