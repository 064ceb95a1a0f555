/*
 * Checks a pedestrian's chase from its start to its leap: how its speed falls as it closes in,
 * when the leap kills, and how the finish line or a freeze interrupts it. Scene tests mostly take
 * a chaser from the Chaser helper, which starts the chase without a fall, then step frames and
 * read the pedestrian, its agent and the level's list of current chasers. The speed curve is also
 * tested alone, on a plain value with no scene.
 */
#include "ChaseScene.h"

namespace {

using chase_test::ChaseScene;
using game::PedestrianScript;

// Far enough along the street that a chaser spawned 20 behind (z = 20) and then placed 11 behind
// (z = 29) stays at positive z.
constexpr float PLAYER_Z = 40.0f;

struct Chase : ChaseScene {
    // A plain walker made a chaser straight away: it appears 11 behind the player.
    PedestrianScript* Chaser(float x = 0.0f) {
        MovePlayerTo(PLAYER_Z);
        PedestrianScript* chaser = Walker({x, 0, PLAYER_Z - 20.0f}, 1);
        // No Fall runs here, so the flag is set by hand before the chase starts.
        chaser->once = true;
        chaser->StartChase();
        Frames(3);
        return chaser;
    }
};

// The end speed works out as PLAYER_SPEED * 60 * 1.055, since the 1.4 cancels. A plain chaser at
// its slowest therefore still gains on a player running at PLAYER_SPEED.
TEST_F(Chase, RunsAtStartSpeedFromElevenAwayAndSlowsToEndSpeedAtTheCatchDistance) {
    PedestrianScript* chaser = Chaser();
    const PedestrianScript::ChaseSpeeds speeds = chaser->ChaseSpeedsFor(PLAYER_SPEED);
    EXPECT_NEAR(speeds.start, 1.4f * PLAYER_SPEED * 60.0f * 1.055f, 1e-4f);
    EXPECT_NEAR(speeds.end, speeds.start / 1.4f, 1e-4f);
    EXPECT_FLOAT_EQ(speeds.catchDistance, 3.0f);
    // Placed 11 behind on its third frame, then one navigation step on.
    EXPECT_NEAR(chaser->transform().position().z, PLAYER_Z - 11.0f, 0.5f);
    EXPECT_NEAR(Agent(*chaser).speed(), speeds.start, 1e-4f);

    Frames(15);
    ASSERT_TRUE(chaser->chasing);
    // Still outside the catch distance, so the slowing checked below comes from moving the player
    // and not from the run so far.
    ASSERT_LT(chaser->transform().position().z, PLAYER_Z - 3.0f);
    // The player just beyond the catch distance: the chaser slows to its end speed.
    player->transform().SetPosition(
        {chaser->transform().position().x, 0.0f, chaser->transform().position().z + 3.01f});
    Frames(1);
    // At 3.01 the speed is at most (3.01 - 3) / (11 - 3) = 0.00125 of the way from end to start,
    // which is why the tolerance is one percent of that gap and not zero.
    EXPECT_NEAR(Agent(*chaser).speed(), speeds.end, 0.01f * (speeds.start - speeds.end));
    EXPECT_NEAR(chaser->m_LatestSpeedValue.speed, Agent(*chaser).speed(), 1e-6f);
}

// No frame runs in this test, so the three may share a spot; the speeds are asked for directly.
TEST_F(Chase, AthletesAndRunnersStartFasterAndRunnersCatchCloser) {
    PedestrianScript* plain = Walker({0, 0, 10});
    PedestrianScript* athlete = Walker({0, 0, 10}, -1, 1);
    PedestrianScript* runner = Walker({0, 0, 10});
    runner->TurnAthletic(true);
    const struct {
        const char* what;
        PedestrianScript* pedestrian;
        float factor;
        float catchDistance;
    } cases[] = {{"plain", plain, 1.4f, 3.0f},
                 {"athlete", athlete, 1.5f, 3.0f},
                 {"runner", runner, 1.7f, 2.0f}};
    for (const auto& [what, pedestrian, factor, catchDistance] : cases) {
        SCOPED_TRACE(what);
        const PedestrianScript::ChaseSpeeds speeds = pedestrian->ChaseSpeedsFor(PLAYER_SPEED);
        EXPECT_NEAR(speeds.start, factor * PLAYER_SPEED * 60.0f * 1.055f, 1e-4f);
        EXPECT_FLOAT_EQ(speeds.catchDistance, catchDistance);
        EXPECT_FLOAT_EQ(speeds.fullSpeedDistance, 11.0f);
    }
    const float plainEnd = plain->ChaseSpeedsFor(PLAYER_SPEED).end;
    const float athleteEnd = athlete->ChaseSpeedsFor(PLAYER_SPEED).end;
    // Dividing the athlete's start speed by its own 1.5 would give the plain end speed, a ratio of
    // 1. The range checks that 2 to 5 percent is added on top of that.
    EXPECT_GE(athleteEnd / plainEnd, 1.02f - 1e-5f) << "an athlete slows down less";
    EXPECT_LE(athleteEnd / plainEnd, 1.05f + 1e-5f);
    EXPECT_NEAR(runner->ChaseSpeedsFor(PLAYER_SPEED).end, athleteEnd * 1.05f, 1e-4f);
}

// Distance 7 lies halfway between 3 and 11, so the speed is 6 + 0.5 * (10 - 6) = 8. Below 3 and
// above 11 the result is held at the end and start speeds.
TEST(ChaseSpeeds, LinearInTheDistanceBetweenCatchAndFar) {
    const PedestrianScript::ChaseSpeeds speeds{
        .start = 10.0f, .end = 6.0f, .catchDistance = 3.0f, .fullSpeedDistance = 11.0f};
    const struct {
        float distance;
        float speed;
    } cases[] = {{0.0f, 6.0f}, {3.0f, 6.0f}, {7.0f, 8.0f}, {11.0f, 10.0f}, {40.0f, 10.0f}};
    for (const auto& [distance, speed] : cases) {
        EXPECT_FLOAT_EQ(speeds.At(distance), speed) << distance;
    }
}

// The cases bracket the sideways limit: 0.4 still kills and 0.6 does not, on the right as on the
// left. Fever spares the player even when the leap is straight on.
TEST_F(Chase, ALeapKillsOnlyWhenTheHipsPassCloseAndThePlayerIsNotInFever) {
    const struct {
        const char* what;
        float sidestep;
        bool fever;
        bool kills;
    } cases[] = {
        {"straight on", 0.0f, false, true},          {"a little aside", 0.4f, false, true},
        {"0.6 to the right", 0.6f, false, false},    {"a step to the left", -0.9f, false, false},
        {"straight on in fever", 0.0f, true, false}, {"0.6 to the left", -0.6f, false, false},
    };
    for (const auto& [what, sidestep, fever, kills] : cases) {
        SCOPED_TRACE(what);
        Seconds(3.1f); // the last case's chaser and reaction are gone
        // All cases share one player, so the marks of the previous death are wiped by hand.
        player->dead = false;
        player->onFever = fever;
        playerDeaths = 0;
        player->causeOfDeath.clear();
        PedestrianScript* chaser = Chaser();
        ASSERT_TRUE(ChaseUntilTheLeap(*chaser));
        // The player steps aside just ahead of the leap, too close for the leap to turn.
        chaser->transform().SetRotation(glm::quat(1, 0, 0, 0));
        // The identity rotation faces the chaser along +z, which makes the x offset purely the
        // sideways miss while 0.9 keeps the player just ahead.
        const glm::vec3 at = chaser->transform().position();
        player->transform().SetPosition({at.x + sidestep, 0.0f, at.z + 0.9f});
        Seconds(2.0f);
        EXPECT_EQ(playerDeaths, kills ? 1 : 0);
        EXPECT_EQ(player->dead, kills);
        EXPECT_EQ(player->causeOfDeath, kills ? "chaser" : "");
        EXPECT_EQ(AnyShowing(*fx->missReactionsParent), !kills) << "a miss is mocked";
        EXPECT_TRUE(chaser->dead) << "the leap ends in its own fall";
        EXPECT_TRUE(level->currentChasing.empty());
    }
}

TEST_F(Chase, TheFinishLineStopsEveryChaserWhereItStands) {
    PedestrianScript* first = Chaser(-1.0f);
    PedestrianScript* second = Chaser(1.0f);
    Frames(5);
    // Both must be running first, or an empty list after the line would prove nothing.
    ASSERT_EQ(level->currentChasing.size(), 2u);
    player->crossedLine = true;
    Frames(1);
    for (PedestrianScript* chaser : {first, second}) {
        EXPECT_FALSE(chaser->chasing);
        EXPECT_FALSE(Agent(*chaser).enabled());
        EXPECT_FLOAT_EQ(chaser->anim->speed(), 0.0f) << "its pose freezes";
        EXPECT_FALSE(chaser->jumping);
    }
    EXPECT_TRUE(level->currentChasing.empty());
    const glm::vec3 stoodAt = first->transform().position();
    Frames(30);
    // Exact equality is meant: with the agent off, nothing may move it even slightly in 30 frames.
    EXPECT_EQ(first->transform().position(), stoodAt);
}

TEST_F(Chase, FreezingAndThawingResumesTheChase) {
    PedestrianScript* chaser = Chaser();
    Frames(5);
    PedestrianScript::FreezeAll(true);
    // No frame runs between the call and these checks, so the freeze has to take effect inside
    // FreezeAll itself. The same holds for the thaw below.
    EXPECT_FALSE(chaser->chasing);
    EXPECT_TRUE(chaser->freezeFX);
    EXPECT_FALSE(Agent(*chaser).enabled());
    EXPECT_FLOAT_EQ(chaser->anim->speed(), 0.0f);
    const glm::vec3 frozenAt = chaser->transform().position();
    Frames(20);
    EXPECT_EQ(chaser->transform().position(), frozenAt);

    PedestrianScript::FreezeAll(false);
    EXPECT_TRUE(chaser->chasing);
    EXPECT_FALSE(chaser->freezeFX);
    EXPECT_TRUE(Agent(*chaser).enabled());
    EXPECT_FLOAT_EQ(chaser->anim->speed(), 1.0f);
    Frames(30);
    EXPECT_GT(chaser->transform().position().z, frozenAt.z + 1.0f) << "runs on from rest";
    EXPECT_TRUE(ChaseUntilTheLeap(*chaser)) << "and catches up";
}

// Ten frames after the fall the pedestrian is still down. The freeze then deactivates the whole
// object instead of giving it the frozen look, so freezeFX stays false.
TEST_F(Chase, AFreezeHidesAFallenPedestrian) {
    PedestrianScript* pedestrian = Walker({1, 0, 5});
    pedestrian->Fall();
    Frames(10);
    PedestrianScript::FreezeAll(true);
    EXPECT_FALSE(pedestrian->gameObject().activeSelf());
    EXPECT_FALSE(pedestrian->freezeFX);
}

} // namespace
