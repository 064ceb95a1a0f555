/*
 * Drives the saw hazard alone in the street scene and checks its geometry, its motion, its choice
 * of speed and the two ways it is stopped. A test places a saw, calls Set to fix its kind, size,
 * travel and speed, steps frames, then reads the blade and rail back from the saw's child
 * transforms. Set has to come before the first frame that is measured. The level width, remote
 * flags and difficulty are shared static state, so they are put in place before Set reads them.
 */
#include "HazardScene.h"
#include "engine/physics/Collider.h"
#include "game/core/AB.h"
#include "game/economy/FreezeRV.h"
#include "game/level/LevelScript.h"
#include "game/street/CutterScript.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace hazards_test {
namespace {

using content::street::SAW_TEMPLATE;

// Child 0 of a saw is the blade and child 1 the rail, so reordering the template's children breaks
// these helpers. The -90 degree yaw lays the saw's local z across the street, along world x.
struct CutterTest : HazardScene {
    game::CutterScript* Saw(const float z) {
        return Place<game::CutterScript>(SAW_TEMPLATE, {0.0f, 0.0f, z}, -90.0f);
    }
    static engine::Transform& Blade(const game::CutterScript& saw) {
        return *saw.transform().GetChild(0);
    }
    static engine::Transform& Rail(const game::CutterScript& saw) {
        return *saw.transform().GetChild(1);
    }
};

TEST_F(CutterTest, AFixedSawSpinsInPlaceOnARailOfItsOwnSize) {
    game::CutterScript* saw = Saw(10.0f);
    ASSERT_NE(saw, nullptr);
    // Read before Set, because Set rescales the rail in x and z and must leave its height alone.
    const float railHeight = Rail(*saw).localScale().y;
    saw->Set(false, 2.0f, 1.0f, 1.0f, 0.06f);
    Frames(1);
    const glm::quat spinBefore = saw->mesh->localRotation();
    Frames(120);
    EXPECT_EQ(Blade(*saw).localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(Rail(*saw).localScale(), glm::vec3(2.0f, railHeight, 2.0f));
    EXPECT_EQ(Blade(*saw).localScale(), glm::vec3(2.0f));
    const glm::quat spinAfter = saw->mesh->localRotation();
    // The absolute value is needed because q and -q are the same rotation. A dot below 0.999 means
    // a turn of more than about 5 degrees.
    EXPECT_LT(std::abs(glm::dot(spinAfter, spinBefore)), 0.999f) << "the blade spins";
}

// On a street 9 wide, span 1 and size 3 leave 6 to travel: the blade runs from -3 to +3 and
// the rail covers that travel plus the blade.
TEST_F(CutterTest, ASlidingSawRunsTheWholeTravelBothWays) {
    game::CutterScript* saw = Saw(10.0f);
    ASSERT_NE(saw, nullptr);
    saw->Set(true, 3.0f, 1.0f, 1.0f, 0.08f);
    EXPECT_FLOAT_EQ(saw->pairPos[0].z, -3.0f);
    EXPECT_FLOAT_EQ(saw->pairPos[1].z, 3.0f);
    EXPECT_FLOAT_EQ(Rail(*saw).localScale().z, 9.0f);
    float lowest = 0.0f;
    float highest = 0.0f;
    // At 0.08 a frame, 400 frames cover 32, while a round trip between -3 and 3 is 12, so both
    // ends are reached.
    for (int frame = 0; frame < 400; ++frame) {
        Frames(1);
        const float z = Blade(*saw).localPosition().z;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_FLOAT_EQ(highest, 3.0f);
    EXPECT_FLOAT_EQ(lowest, -3.0f);
}

TEST_F(CutterTest, WithoutALevelBuilderTheStreetIsNineWide) {
    game::LevelScript::Instance = nullptr;
    game::CutterScript* saw = Saw(10.0f);
    ASSERT_NE(saw, nullptr);
    // A blade of 1 leaves 8 of the 9, and 0.5 halves that to 4, so the travel ends 2 from the
    // centre.
    saw->Set(true, 1.0f, -1.0f, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(saw->pairPos[1].z, 2.0f);
}

// One row of the speed table. Equal bounds pin the speed exactly; a negative ask lets the saw draw
// its own.
struct SpeedCase {
    bool adaptive;
    int difficulty;
    float asked;
    float minSpeed;
    float maxSpeed;
};

class CutterSpeed : public CutterTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(CutterSpeed, FollowsTheAskAndTheEasiestDifficultysCap) {
    const SpeedCase& row = GetParam();
    game::RemoteConfigsLoader::ABTestRemoteConfig.AdaptiveDifficulty = row.adaptive;
    game::GCM::SetCurrentDifficultyLevel(row.difficulty);
    // A drawn speed differs from saw to saw, so one sample would say little about the bounds.
    for (int draw = 0; draw < 20; ++draw) {
        game::CutterScript* saw = Saw(10.0f);
        ASSERT_NE(saw, nullptr);
        saw->Set(true, 1.5f, 1.0f, 1.0f, row.asked);
        EXPECT_GE(saw->speed, row.minSpeed);
        EXPECT_LE(saw->speed, row.maxSpeed);
    }
    // What a frame of sliding covers is the speed, never more.
    game::CutterScript* saw = Saw(30.0f);
    saw->Set(true, 1.5f, 1.0f, 1.0f, row.asked);
    Frames(1);
    const float before = Blade(*saw).localPosition().z;
    Frames(1);
    EXPECT_NEAR(std::abs(Blade(*saw).localPosition().z - before), saw->speed, 1e-5f);
    game::GCM::SetCurrentDifficultyLevel(0);
}

// With adaptive difficulty on, level 0 caps the speed at 0.03: an ask of 0.07 is cut to it, while
// 0.02 is already below and stays. At level 1 the 0.07 passes uncut.
INSTANTIATE_TEST_SUITE_P(Saws, CutterSpeed,
                         ::testing::Values(SpeedCase{false, 0, 0.07f, 0.07f, 0.07f},
                                           SpeedCase{false, 0, -1.0f, 0.04f, 0.08f},
                                           SpeedCase{true, 0, 0.07f, 0.03f, 0.03f},
                                           SpeedCase{true, 0, -1.0f, 0.03f, 0.03f},
                                           SpeedCase{true, 0, 0.02f, 0.02f, 0.02f},
                                           SpeedCase{true, 1, 0.07f, 0.07f, 0.07f}));

TEST_F(CutterTest, AFreezeStopsOnlyTheSawsLessThanThirtyAhead) {
    // From 50 the saws are at -10, 29 and 31. The one behind counts as less than thirty ahead, so
    // it stops too.
    MovePlayerTo(50.0f);
    game::CutterScript* behind = Saw(40.0f);
    game::CutterScript* near = Saw(79.0f);
    game::CutterScript* far = Saw(81.0f);
    for (game::CutterScript* saw : {behind, near, far}) {
        ASSERT_NE(saw, nullptr);
        saw->Set(true, 1.5f, 1.0f, 1.0f, 0.05f);
    }
    Frames(1);
    game::FreezeRV::OnFreeze.Invoke(false);
    EXPECT_TRUE(behind->active) << "the end of a freeze stops nothing";

    game::FreezeRV::OnFreeze.Invoke(true);
    EXPECT_FALSE(behind->active);
    EXPECT_FALSE(near->active);
    EXPECT_TRUE(far->active);
    EXPECT_FALSE(near->mainCol->enabled());
    EXPECT_TRUE(far->mainCol->enabled());

    const glm::vec3 stopped = Blade(*near).localPosition();
    const glm::vec3 running = Blade(*far).localPosition();
    Frames(10);
    EXPECT_EQ(Blade(*near).localPosition(), stopped);
    EXPECT_NE(Blade(*far).localPosition(), running);
    game::FreezeRV::OnFreeze.Invoke(false);
    EXPECT_FALSE(near->active) << "a thaw does not restart a saw";
}

// The revive reaches a saw through its "cutter" blade's parent.
TEST_F(CutterTest, TheLevelsSawSwitchStopsASawFromItsBlade) {
    game::CutterScript* saw = Saw(10.0f);
    ASSERT_NE(saw, nullptr);
    saw->Set(false, 2.0f, 1.0f, 1.0f, -1.0f);
    Frames(1);
    ASSERT_TRUE(game::LevelScript::disableSaw);
    ASSERT_EQ(Blade(*saw).gameObject().tag, "cutter");
    // The blade's parent is the saw's own object, which is what the hook expects.
    game::LevelScript::disableSaw(Blade(*saw).parent()->gameObject());
    EXPECT_FALSE(saw->active);
    const glm::quat spin = saw->mesh->localRotation();
    Frames(5);
    EXPECT_EQ(saw->mesh->localRotation(), spin);
}

} // namespace
} // namespace hazards_test
