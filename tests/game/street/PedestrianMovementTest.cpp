/*
 * Checks where walkers and cyclists are sent, how far they are set back at the start, and when
 * they really move. The destination and head start tests read positions soon after a pedestrian is
 * set up. The Waiting and Riding fixtures add a navigation mesh and an enabled agent, then step
 * frames while changing the two things movement depends on: the static GCM::Playing flag and the
 * player's position.
 */
#include "StreetScene.h"
#include "game/street/PedestrianTuning.h"

#include <glm/gtx/quaternion.hpp>

namespace {

using game::PedestrianScript;
using street_test::StreetScene;

// PLAYER_SPEED is a distance per frame, so times 60 it is per second, and the result is the time
// the player needs to cover 50. A pedestrian's head start is what it covers at its own speed in
// that time.
constexpr float PLAYER_CLOSES_GAP_SECONDS = 50.0f / (StreetScene::PLAYER_SPEED * 60.0f);
constexpr float WALKER_HEAD_START = PLAYER_CLOSES_GAP_SECONDS * game::PedestrianTuning::WALK_SPEED;
constexpr float CYCLIST_HEAD_START =
    PLAYER_CLOSES_GAP_SECONDS * game::PedestrianTuning::CYCLE_SPEED;

using Destinations = StreetScene;

// A walker aims 50 ahead and a cyclist 100, cut to the street: 100 + 50 gives 150, 60 + 100 gives
// 160, and 50 - 100 gives -50, which becomes 0. A forward of 0 counts as towards the player, so 30
// - 50 also ends at 0.
TEST_F(Destinations, AWalkerOrCyclistHeadsStraightOnWithinTheStreet) {
    const struct {
        const char* where;
        int type;
        glm::vec3 start;
        float forward;
        float destinationZ;
    } cases[] = {
        {"walker mid-street, towards the player", 1, {2.5f, 0, 100}, -1, 50},
        {"walker mid-street, away", 1, {2.5f, 0, 100}, 1, 150},
        {"walker near the end, away", 1, {-1, 0, 180}, 1, StreetScene::STREET_LENGTH},
        {"walker near the start, towards the player", 1, {-1, 0, 10}, -1, 0},
        {"walker facing the player with forward 0", 1, {0, 0, 30}, 0, 0},
        {"cyclist mid-street, away", 2, {1, 0, 60}, 1, 160},
        {"cyclist near the end, away", 2, {1, 0, 150}, 1, StreetScene::STREET_LENGTH},
        {"cyclist towards the player", 2, {1, 0, 50}, -1, 0},
    };
    for (const auto& [where, type, start, forward, destinationZ] : cases) {
        SCOPED_TRACE(where);
        PedestrianScript* ped = Make(start, type, forward, 0);
        EXPECT_FLOAT_EQ(ped->dest.x, start.x);
        EXPECT_NEAR(ped->dest.z, destinationZ, 1e-3f);
    }
}

TEST_F(Destinations, WithoutALevelOnlyTheStartOfTheStreetBounds) {
    // The far bound comes from the level, so without one 180 + 50 stays 230, while 10 - 50 is
    // still raised to 0.
    game::LevelScript::Instance = nullptr;
    PedestrianScript* away = Make({0, 0, 180}, 1, 1, 0);
    EXPECT_NEAR(away->dest.z, 230.0f, 1e-3f);
    PedestrianScript* towards = Make({0, 0, 10}, 1, -1, 0);
    EXPECT_NEAR(towards->dest.z, 0.0f, 1e-3f);
}

using HeadStart = StreetScene;

// Away is towards higher z, so the shift is negative: the walker is back at its given place about
// when the player has closed the gap.
TEST_F(HeadStart, AWalkerGoingAwayStartsBackByWhatItWalksWhileThePlayerCloses) {
    const struct {
        float forward;
        float shift;
    } cases[] = {{1, -WALKER_HEAD_START}, {0, 0}, {-1, 0}};
    for (const auto& [forward, shift] : cases) {
        SCOPED_TRACE(forward);
        PedestrianScript* ped = Make({0, 0, 100}, 1, forward, 0);
        EXPECT_NEAR(ped->transform().position().z, 100.0f + shift, 1e-3f);
    }
}

TEST_F(HeadStart, ACyclistGoingAwayStepsBackOnlyWhenItWouldPassItsPack) {
    const struct {
        const char* pack;
        float forward;
        float maxZ;
        float shift;
    } cases[] = {
        {"ends just ahead", 1, 110, -CYCLIST_HEAD_START},
        {"ends far ahead", 1, 1000, 0},
        {"ends just ahead, riding towards the player", -1, 110, 0},
    };
    for (const auto& [pack, forward, maxZ, shift] : cases) {
        SCOPED_TRACE(pack);
        PedestrianScript* ped = Spawn(game::PEDESTRIAN_TEMPLATE, {0, 0, 100});
        // maxZ is the far end of the pack and is filled in before Set. A pack ending at 110 makes
        // the cyclist step back, while one ending at 1000 leaves it where it is.
        ped->maxZ = maxZ;
        ped->Set(2, forward, 0);
        EXPECT_FLOAT_EQ(ped->transform().position().z, 100.0f) << "moves only after a frame";
        Frames(1);
        EXPECT_NEAR(ped->transform().position().z, 100.0f + shift, 1e-3f);
    }
}

// The same walker is set back when there is a player, so an unchanged 100 comes from the missing
// player alone.
TEST_F(HeadStart, NoPlayerMeansNoHeadStart) {
    game::PlayerScript::Instance = nullptr;
    PedestrianScript* ped = Make({0, 0, 100}, 1, 1, 0);
    EXPECT_FLOAT_EQ(ped->transform().position().z, 100.0f);
}

struct Waiting : StreetScene {
    PedestrianScript* walker = nullptr;
    void SetUp() override {
        StreetScene::SetUp();
        // The mesh is built first so that it exists when the agent is switched on. The walker
        // heads towards the player, so it gets no head start and begins at exactly 100.
        BuildNavMesh();
        walker = Make({0, 0, 100}, 1, -1, 0);
        EnableAgent(*walker);
    }
    float WalkerZ() const { return walker->transform().position().z; }
};

TEST_F(Waiting, AWalkerWaitsForTheRunAndForThePlayerToComeNear) {
    Frames(30);
    EXPECT_FLOAT_EQ(WalkerZ(), 100.0f) << "before the run";

    game::GCM::Playing = true;
    // 100 - 49 leaves a gap of 51, just too far; moving the player to 50 below makes it exactly
    // 50, which already counts as near.
    MovePlayerTo(49.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(WalkerZ(), 100.0f) << "player 51 behind";

    MovePlayerTo(50.0f);
    Frames(60);
    // Sixty frames are about one second, so a walk of 2 per second ends near 98; the window leaves
    // room for getting started.
    EXPECT_LT(WalkerZ(), 99.0f) << "player within 50";
    EXPECT_GT(WalkerZ(), 97.0f) << "at a walk of 2 per second";
    EXPECT_FLOAT_EQ(walker->AnimVelocity(), game::PedestrianTuning::WALK_ANIM_VELOCITY);
    EXPECT_NEAR(walker->GetComponent<engine::NavMeshAgent>()->destination().z, 50.0f, 0.5f);
}

TEST_F(Waiting, AStoppedGameHaltsTheWalkerAndTheNextRunSendsItOn) {
    game::GCM::Playing = true;
    MovePlayerTo(60.0f);
    Frames(10);
    auto& agent = walker->Handler();
    EXPECT_FLOAT_EQ(agent.speed(), game::PedestrianTuning::WALK_SPEED);

    // Stopping the game sets the agent's speed to 0, and the walk has to keep running meanwhile,
    // or nothing would restore the speed when play resumes.
    game::GCM::Playing = false;
    Frames(1);
    EXPECT_FLOAT_EQ(agent.speed(), 0.0f);

    game::GCM::Playing = true;
    Frames(1);
    EXPECT_FLOAT_EQ(agent.speed(), game::PedestrianTuning::WALK_SPEED);
}

TEST_F(Waiting, ASlapEndsTheWalk) {
    game::GCM::Playing = true;
    MovePlayerTo(60.0f);
    Frames(10);
    walker->once = true;
    // The walk needs a frame to notice `once`. After that, stopping the game would bring the speed
    // to 0 if the walk were still running, so an unchanged speed shows that it has ended.
    Frames(1);
    game::GCM::Playing = false;
    Frames(1);
    EXPECT_FLOAT_EQ(walker->Handler().speed(), game::PedestrianTuning::WALK_SPEED)
        << "the walk's speed rule no longer runs";
}

struct Riding : StreetScene {
    PedestrianScript* cyclist = nullptr;
    void SetUp() override {
        StreetScene::SetUp();
        BuildNavMesh();
        cyclist = Make({1, 0, 100}, 2, -1, 0);
        EnableAgent(*cyclist);
    }
};

TEST_F(Riding, TheBicycleRidesUnderItsRiderAndItsWheelsTurn) {
    ASSERT_TRUE(cyclist->bicycle);
    ASSERT_TRUE(cyclist->tyres[0] && cyclist->tyres[1]);
    EXPECT_EQ(cyclist->bicycle->parent(), &cyclist->transform());
    // The tyres are found by their place among the bicycle's children, 1 and 3, so reordering
    // those children would turn the wrong parts.
    EXPECT_EQ(cyclist->tyres[0].Get(), cyclist->bicycle->GetChild(1));
    EXPECT_EQ(cyclist->tyres[1].Get(), cyclist->bicycle->GetChild(3));
    const glm::quat wheelAtRest = cyclist->tyres[0]->localRotation();

    game::GCM::Playing = true;
    MovePlayerTo(60.0f);
    const int frames = 45;
    Frames(frames);

    const engine::Transform& rider = cyclist->transform();
    EXPECT_LT(rider.position().z, 99.0f) << "rides towards the player";
    EXPECT_FLOAT_EQ(cyclist->Handler().speed(), game::PedestrianTuning::CYCLE_SPEED);
    const glm::vec3 expected = rider.TransformPoint(game::PedestrianTuning::BICYCLE_OFFSET);
    EXPECT_NEAR(glm::distance(cyclist->bicycle->position(), expected), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(cyclist->bicycle->forward(), rider.forward()), 1.0f, 1e-5f);

    // Both wheels turn back 2 degrees a frame about their own x axis, once riding.
    for (const auto& tyre : cyclist->tyres) {
        // Undoing the rest rotation first leaves the turn in the wheel's own axes, so the x axis
        // check holds whatever pose the wheel was built in.
        const glm::quat turned = glm::inverse(wheelAtRest) * tyre->localRotation();
        const float degrees = glm::degrees(glm::angle(turned));
        // The full 45 frames would give 90 degrees; the lower limit of 20 allows for frames spent
        // before the ride begins.
        EXPECT_GT(degrees, 2.0f * 10);
        EXPECT_LE(degrees, 2.0f * frames + 1e-3f);
        EXPECT_NEAR(std::abs(glm::axis(turned).x), 1.0f, 1e-4f);
    }
}

TEST_F(Riding, WheelsStandStillWhileTheCyclistWaits) {
    const glm::quat wheelAtRest = cyclist->tyres[1]->localRotation();
    Frames(20);
    // Exact equality is right here, because a waiting cyclist's wheels get no rotation at all.
    EXPECT_EQ(cyclist->tyres[1]->localRotation(), wheelAtRest);
    EXPECT_FLOAT_EQ(cyclist->transform().position().z, 100.0f);
}

} // namespace
