/*
 * Runs a table of chase situations through ChaseDanger::Evaluate, which turns plain positions and
 * counts into the freeze button's state and the vignette's strength. No world is needed, and the
 * finish lies at 100 in each table row.
 */
#include "game/player/ChaseDanger.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using game::ChaseDanger;

struct DangerCase {
    const char* name;
    float playerZ;
    std::vector<float> chaserZ;
    // Given apart from chaserZ, since the list may hold more entries than there are live chasers.
    // With a chaser 5 behind, 9 entries hide the button and 10 show it.
    int listSize;
    int winStreak;
    // False means the result leaves the button alone, so show is then not a request to change it.
    bool decides;
    bool show;
    // Starts at 0.25 for a gap of 7 and grows as the gap closes: a gap of 5 gives 0.25 + 0.75 * 2
    // / 7, about 0.46. A chaser in front gives 1.
    float alpha;
};

// Finish at 100 in every case.
const DangerCase CASES[] = {
    {"NobodyChases", 60.0f, {}, 0, 0, true, false, 0.0f},
    {"FarBehind", 60.0f, {50.0f}, 12, 0, true, false, 0.0f},
    {"AtTheVignetteEdge", 60.0f, {53.0f}, 12, 0, true, false, 0.25f},
    {"CloseWithACrowd", 60.0f, {40.0f, 55.0f}, 12, 0, true, true, 0.25f + 0.75f * 2.0f / 7.0f},
    {"CloseWithoutACrowd", 60.0f, {55.0f}, 9, 0, true, false, 0.25f + 0.75f * 2.0f / 7.0f},
    {"ListCountsDeadEntriesToo", 60.0f, {55.0f}, 10, 0, true, true, 0.25f + 0.75f * 2.0f / 7.0f},
    {"FirstHalfOnAWinningStreak", 40.0f, {39.0f}, 12, 2, false, true, 0.25f + 0.75f * 6.0f / 7.0f},
    {"FirstHalfAfterALoss", 40.0f, {39.0f}, 12, -1, true, true, 0.25f + 0.75f * 6.0f / 7.0f},
    {"PastTheFinish", 101.0f, {100.0f}, 12, 0, true, false, 0.25f + 0.75f * 6.0f / 7.0f},
    {"ChaserAhead", 60.0f, {62.0f}, 12, 0, true, true, 1.0f},
};

TEST(ChaseDanger, ButtonAndVignetteFollowTheClosestChaser) {
    for (const DangerCase& c : CASES) {
        SCOPED_TRACE(c.name);
        const ChaseDanger danger =
            ChaseDanger::Evaluate(c.playerZ, c.chaserZ, c.listSize, 100.0f, c.winStreak);
        EXPECT_EQ(danger.decidesFreezeButton, c.decides);
        EXPECT_EQ(danger.showFreezeButton, c.show);
        EXPECT_NEAR(danger.vignetteAlpha, c.alpha, 1e-5f);
    }
}

TEST(ChaseDanger, NoChaserLeavesTheLargestGap) {
    const ChaseDanger danger = ChaseDanger::Evaluate(10.0f, {}, 0, 100.0f, 0);
    // With no chaser the gap keeps its starting value, so an exact comparison is right.
    EXPECT_EQ(danger.gap, std::numeric_limits<float>::max());
}

} // namespace
