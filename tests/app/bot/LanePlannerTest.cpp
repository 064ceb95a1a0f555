/*
 * Feeds hand-built streets to the lane planner and checks the x it picks. Each row places the
 * runner, hazards and targets and states the answer as tolerances, not as one exact value: a least
 * distance from a danger and a greatest distance from a goal. One parameterised body runs the
 * whole table, while a separate test checks which hazard a death is blamed on.
 */
#include "app/bot/LanePlanner.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using app::bot::Hazard;
using app::bot::HazardKind;
using app::bot::LanePlanner;
using app::bot::RunnerView;
using app::bot::Target;

// The danger check has no off switch, so a row without a danger sets dangerX to 100 and clearOf to
// 0, which holds for any x.
struct LaneCase {
    std::string name;
    float runnerX;
    std::vector<Hazard> hazards;
    std::vector<Target> targets;
    // The chosen x must be at least `clearOf` from `dangerX`...
    float dangerX;
    float clearOf;
    // ...and within `reach` of `goalX` (a negative reach checks nothing).
    float goalX;
    float reach;
};

// GoogleTest picks up this overload when it prints a parameter, so a failure shows the row's name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const LaneCase& lane) {
    return out << lane.name;
}

class LaneChoice : public ::testing::TestWithParam<LaneCase> {};

TEST_P(LaneChoice, StaysClearOfDangerAndGoesForPedestrians) {
    const LaneCase& lane = GetParam();
    RunnerView runner;
    // The runner stands at z 10 in every row, so a hazard at z 16 is 6 ahead and one at z 4 is 6
    // behind.
    runner.position = {lane.runnerX, 0.0f, 10.0f};
    const float x = LanePlanner::ChooseX(runner, lane.hazards, lane.targets);
    EXPECT_GE(x, runner.leftLimit);
    EXPECT_LE(x, runner.rightLimit);
    EXPECT_GE(std::abs(x - lane.dangerX), lane.clearOf) << "chose " << x;
    if (lane.reach >= 0.0f) {
        EXPECT_LE(std::abs(x - lane.goalX), lane.reach) << "chose " << x;
    }
}

// PedestrianBehindASaw combines both limits: to the right of the saw at -2, staying 1.7 clear yet
// within 3.3 leaves x from -0.3 to 1.3. In SlidingSawTurnsAtTheEndOfItsRail the same 2.4 of slide
// starts at 2.5, so 0.5 takes the saw to the rail's end at 3 and the other 1.9 brings it back to
// 1.1. The two rows with a reach of 0.01 have the runner's own x as goal: it must hold its line.
INSTANTIATE_TEST_SUITE_P(
    Street, LaneChoice,
    ::testing::Values(
        LaneCase{"SawAheadInTheLane",
                 0.0f,
                 {{HazardKind::Saw, {0.0f, 0.0f, 16.0f}, false}},
                 {},
                 0.0f,
                 1.7f,
                 0.0f,
                 -1.0f},
        LaneCase{"GloveAheadOnTheRight",
                 2.5f,
                 {{HazardKind::Glove, {2.5f, 0.0f, 14.0f}, false}},
                 {},
                 2.5f,
                 1.6f,
                 0.0f,
                 -1.0f},
        LaneCase{"PedestrianAheadOnTheLeft",
                 2.0f,
                 {},
                 {{{-2.0f, 0.0f, 15.0f}}},
                 100.0f,
                 0.0f,
                 -2.0f,
                 1.0f},
        LaneCase{"PedestrianBehindASaw",
                 0.0f,
                 {{HazardKind::Saw, {-2.0f, 0.0f, 13.0f}, false}},
                 {{{-2.0f, 0.0f, 18.0f}}},
                 -2.0f,
                 1.7f,
                 -2.0f,
                 2.0f * 0.8f + 1.7f},
        LaneCase{"LeapingChaserAlongside",
                 -1.0f,
                 {{HazardKind::Chaser, {-1.0f, 0.0f, 9.0f}, true}},
                 {},
                 -1.0f,
                 1.4f,
                 0.0f,
                 -1.0f},
        LaneCase{"SawAlreadyPassedIsIgnored",
                 1.0f,
                 {{HazardKind::Saw, {1.0f, 0.0f, 4.0f}, false}},
                 {},
                 100.0f,
                 0.0f,
                 1.0f,
                 0.01f},
        // 6 ahead at 0.15 a frame is 40 frames: 2.4 of slide.
        LaneCase{"SlidingSawIsMetWhereItWillBe",
                 0.0f,
                 {{HazardKind::Saw, {-3.0f, 0.0f, 16.0f}, false, {}, 1.7f, 0.06f, -3.0f, 3.0f}},
                 {},
                 -0.6f,
                 1.7f,
                 0.0f,
                 -1.0f},
        LaneCase{"SlidingSawTurnsAtTheEndOfItsRail",
                 3.0f,
                 {{HazardKind::Saw, {2.5f, 0.0f, 16.0f}, false, {}, 1.7f, 0.06f, -3.0f, 3.0f}},
                 {},
                 1.1f,
                 1.7f,
                 0.0f,
                 -1.0f},
        LaneCase{"ABigSawNeedsMoreRoom",
                 0.5f,
                 {{HazardKind::Saw, {0.0f, 0.0f, 15.0f}, false, {}, 2.6f}},
                 {},
                 0.0f,
                 2.6f,
                 0.0f,
                 -1.0f},
        LaneCase{"ABoosterPadDrawsTheRunnerOntoIt",
                 -1.0f,
                 {},
                 {{{2.0f, 0.0f, 15.0f}, 3.0f, 0.7f}},
                 100.0f,
                 0.0f,
                 2.0f,
                 0.56f},
        LaneCase{"ARampOutweighsAPedestrian",
                 0.0f,
                 {},
                 {{{-2.0f, 0.0f, 15.0f}}, {{2.5f, 0.0f, 15.0f}, 3.0f, 0.7f}},
                 100.0f,
                 0.0f,
                 2.5f,
                 0.56f},
        LaneCase{"RunningChaserIsNoDanger",
                 0.5f,
                 {{HazardKind::Chaser, {0.5f, 0.0f, 9.0f}, false}},
                 {},
                 100.0f,
                 0.0f,
                 0.5f,
                 0.01f}),
    [](const ::testing::TestParamInfo<LaneCase>& info) { return info.param.name; });

TEST(LaneCause, TheNearestHazardNamesTheDeath) {
    const std::vector<Hazard> hazards{{HazardKind::Saw, {3.0f, 0.0f, 20.0f}, false},
                                      {HazardKind::Glove, {0.5f, 0.0f, 10.5f}, false},
                                      {HazardKind::Bullet, {-3.0f, 0.0f, 12.0f}, false}};
    // The glove is about 0.7 away, the bullet 3.6 and the saw 10.4, so the order of the list does
    // not decide.
    EXPECT_STREQ(app::bot::LikelyCauseOfDeath(hazards, {0.0f, 0.0f, 10.0f}), "glove");
    // The same list gives another answer once the spot is 0.5 from the saw.
    EXPECT_STREQ(app::bot::LikelyCauseOfDeath(hazards, {3.0f, 0.0f, 19.5f}), "saw");
    // Being nearest is not enough: the closest hazard is about 40 away here, too far to be blamed.
    EXPECT_STREQ(app::bot::LikelyCauseOfDeath(hazards, {0.0f, 0.0f, 60.0f}), "unknown");
    EXPECT_STREQ(app::bot::LikelyCauseOfDeath({}, {0.0f, 0.0f, 10.0f}), "unknown");
}

} // namespace
