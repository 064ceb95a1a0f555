/*
 * Drives a running player past placed pedestrians and checks which ones it starts to slap, when,
 * and whether the slap lands. Frames only advances the world, while Step and FramesUntilFalls also
 * record new falls in `fallen`. Starts are counted separately in slapsStarted, through the
 * player's static hook, so a start and a hit can be told apart. A pedestrian leaves the candidate
 * list when its slap starts and has to be added again before it can be slapped twice.
 */
#include "game/core/GeneralScript.h"
#include "game/slap/SlapFixture.h"

namespace slap_test {
namespace {

// The sign of startX picks the hand, index 1 for positive and 0 for negative; impactX is where the
// pedestrian is moved once the slap is under way.
struct ReachCase {
    const char* name;
    float startX;
    float impactX;
    bool falls;
};

class SlapReachTest : public SlapFixture, public ::testing::WithParamInterface<ReachCase> {};

// A slap starts within 2 sideways but lands only on a pedestrian still within 1.35.
TEST_P(SlapReachTest, StartsWithinTwoAndConnectsWithinTheHitReach) {
    const ReachCase& reach = GetParam();
    game::PedestrianScript* ped = Place(reach.startX, 5.0f);
    Frames(1);
    ASSERT_EQ(slapsStarted, 1);
    EXPECT_TRUE(player->hitting[reach.startX > 0.0f ? 1 : 0]);
    EXPECT_FALSE(InCandidates(ped));
    MoveSideways(*ped, reach.impactX);
    // A case that misses runs the whole 120-frame timeout, which also gives the hand time to come
    // free for the last check.
    FramesUntilFalls(1);
    EXPECT_EQ(Fell(ped), reach.falls);
    EXPECT_FALSE(player->hitting[0] || player->hitting[1]) << "the hand is free again";
}

INSTANTIATE_TEST_SUITE_P(Reach, SlapReachTest,
                         ::testing::Values(ReachCase{"RightStaysClose", 1.9f, 1.3f, true},
                                           ReachCase{"RightStepsAside", 1.9f, 1.4f, false},
                                           ReachCase{"LeftStaysClose", -1.9f, -1.0f, true},
                                           ReachCase{"LeftStaysFar", -1.9f, -1.9f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

using SlapScanTest = SlapFixture;

TEST_F(SlapScanTest, NobodyBeyondTwoSidewaysIsSlappedAndPassedOnesLeaveTheList) {
    game::PedestrianScript* ped = Place(2.1f, 2.0f);
    // Two frames ahead is passed early in these 60 frames; the call serves as a bounded run that
    // stops sooner only if somebody falls.
    FramesUntilFalls(1, 60);
    EXPECT_EQ(slapsStarted, 0);
    EXPECT_TRUE(fallen.empty());
    EXPECT_FALSE(InCandidates(ped)) << "a passed pedestrian is dropped";
}

TEST_F(SlapScanTest, NothingMoreThanEighteenFramesAheadIsSlappedEarly) {
    // One frame of running brings 19.5 down to about 18.5, still over 18, so the slap is due a
    // frame or so later.
    game::PedestrianScript* ped = Place(0.5f, 19.5f);
    Frames(1);
    EXPECT_EQ(slapsStarted, 0);
    EXPECT_TRUE(InCandidates(ped));
    // Once within 18 frames of running it is slapped.
    int frames = 0;
    while (slapsStarted == 0 && frames < 10) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(slapsStarted, 1);
    const float ahead = ped->transform().position().z - player->transform().position().z;
    EXPECT_LT(ahead, player->targetSpeed() * 18.0f);
}

TEST_F(SlapScanTest, AtMostOneSlapStartsEachFrame) {
    Place(1.0f, 3.0f);
    Place(-1.0f, 3.0f);
    Place(0.5f, 3.0f);
    for (int frame = 1; frame <= 3; ++frame) {
        Frames(1);
        EXPECT_EQ(slapsStarted, frame) << "after frame " << frame;
    }
}

TEST_F(SlapScanTest, ABusyHandLandsItsSlapAndTheNextTargetGetsItsOwn) {
    // A lone slap first, to know how long a swing takes to land.
    Place(1.0f, 3.0f);
    const int swingFrames = FramesUntilFalls(1);
    ASSERT_EQ(fallen.size(), 1u);
    Frames(60);
    fallen.clear();
    // `placed` has to go as well: its pedestrian keeps `once` set, so the next Step would put it
    // straight back into the emptied `fallen`.
    placed.clear();
    slapsStarted = 0;

    // Both stand on the positive side and so need the same hand.
    game::PedestrianScript* first = Place(1.0f, 3.0f);
    game::PedestrianScript* second = Place(1.2f, 3.1f);
    Frames(1);
    ASSERT_EQ(slapsStarted, 1);
    Frames(1);
    ASSERT_EQ(slapsStarted, 2);
    // The 2 adds the frames already run since placing, so the count compares with swingFrames.
    const int firstFrames = FramesUntilFalls(1) + 2;
    ASSERT_EQ(fallen.size(), 1u);
    EXPECT_EQ(fallen[0], first);
    EXPECT_LT(firstFrames, swingFrames / 2) << "the busy slap lands at once";
    FramesUntilFalls(2);
    ASSERT_EQ(fallen.size(), 2u);
    EXPECT_EQ(fallen[1], second);
}

TEST_F(SlapScanTest, ASecondSlapOnAFallenPedestrianAddsNothing) {
    game::PedestrianScript* ped = Place(1.0f, 3.0f);
    FramesUntilFalls(1);
    ASSERT_TRUE(Fell(ped));
    const float fireAfterFirst = player->fire();
    const int slapCount = level->totalSlapCount;
    EXPECT_GT(fireAfterFirst, 0.0f);
    EXPECT_EQ(slapCount, 1);
    EXPECT_TRUE(player->sprinting);

    MoveSideways(*ped, player->transform().position().x + 0.5f);
    glm::vec3 ahead = ped->transform().position();
    ahead.z = player->transform().position().z + player->targetSpeed() * 3.0f;
    ped->transform().SetPosition(ahead);
    // The first slap took it off the list, so without this nothing would start.
    player->AddPed(*ped);
    Frames(1);
    ASSERT_EQ(slapsStarted, 2) << "the slap still starts";
    Frames(60);
    EXPECT_LT(player->fire(), fireAfterFirst) << "but it adds no fire";
    EXPECT_EQ(level->totalSlapCount, slapCount);
}

TEST_F(SlapScanTest, AGoneCandidateIsDroppedAndStopsTheFrame) {
    game::PedestrianScript* gone = Place(3.0f, 6.0f);
    engine::Destroy(&gone->gameObject());
    Frames(1);
    game::PedestrianScript* next = Place(1.0f, 3.0f);
    // The empty entry comes first in the list; dropping it ends this frame's scan, so the
    // pedestrian behind it waits one frame more.
    Frames(1);
    EXPECT_EQ(slapsStarted, 0);
    EXPECT_EQ(player->peds.size(), 1u);
    Frames(1);
    EXPECT_EQ(slapsStarted, 1);
    EXPECT_FALSE(InCandidates(next));
}

TEST_F(SlapScanTest, TheFirstSlapEndsAWalkingStartOnce) {
    auto* registry = world.CreateGameObject("Registry")->AddComponent<game::GeneralScript>();
    registry->startWalk = 0;
    const float walkingSpeed = player->speed;
    Place(1.0f, 3.0f);
    Place(-5.0f, 40.0f);
    FramesUntilFalls(1);
    EXPECT_FLOAT_EQ(player->speed, walkingSpeed * player->startWalkSpeedDiv);
    EXPECT_TRUE(player->startWalkOnce);
    Place(-1.0f, 3.0f);
    FramesUntilFalls(2);
    // A second application would give walkingSpeed times the factor squared.
    EXPECT_FLOAT_EQ(player->speed, walkingSpeed * player->startWalkSpeedDiv);
}

} // namespace
} // namespace slap_test
