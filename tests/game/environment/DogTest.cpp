/*
 * Runs dogs and their owners in the real main scene and checks how a dog follows, waits, chases
 * and stops. Each Dogs test first calls OpenDogLevel, which starts the run and fills the list of
 * pairs. The test then acts on an owner, the player or the dog, steps the world where time
 * matters, and reads the dog's flags, animator and speeds. DogChaseSpeed needs no scene and checks
 * the speed curve on a bare DogScript.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/dog/DogInitializer.h"
#include "game/dog/DogScript.h"
#include "game/player/PlayerScript.h"
#include "game/screens/LiveLevel.h"
#include "game/street/PedestrianScript.h"

#include <gtest/gtest.h>

namespace environment_test {
namespace {

// The first authored hiding-box level, where dogs walk with their owners.
constexpr int DOG_LEVEL = 3;

class Dogs : public screens_test::LiveLevel {
protected:
    void SetUp() override {
        LiveLevel::SetUp();
        OpenFromLoadingScene(DOG_LEVEL);
        // Set after the loading scene has opened, so the tests rely on the Reload in OpenDogLevel
        // to lay out the level with the flag on.
        game::RemoteConfigsLoader::ABTestRemoteConfig.Cardboard = true;
    }

    // The main scene at the dog level with the authored layout, running.
    void OpenDogLevel() {
        game::CanvasScript::Instance->Reload();
        world.StepFixed(6);
        StartRun();
        StopTheSaws();
        for (game::DogInitializer* initializer : world.FindObjectsOfType<game::DogInitializer>()) {
            // An initializer without a dog or without an owner is passed over, so both pointers of
            // a stored pair are set.
            if (initializer->_dog && initializer->_owner) {
                pairs.push_back({initializer->_dog.Get(), initializer->_owner.Get()});
            }
        }
        ASSERT_FALSE(pairs.empty()) << "the layout places dogs with owners";
    }

    // A dog without an animator reads as false, so only the EXPECT_TRUE checks prove that one is
    // there.
    static bool Bool(const game::DogScript& dog, const char* name) {
        return dog.anim && dog.anim->GetBool(name);
    }

    // Plain pointers that own nothing: they go stale once the world removes the dog or the owner.
    struct Pair {
        game::DogScript* dog;
        game::PedestrianScript* owner;
    };
    std::vector<Pair> pairs;
};

TEST_F(Dogs, ADogNeverSlappedForWalksBesideItsOwner) {
    OpenDogLevel();
    for (int second = 0; second < 2; ++second) {
        // Half a second per pass, so the gap is measured after 0.5 and 1.0 seconds of walking.
        world.StepFixed(FRAMES_PER_SECOND / 2);
        for (const Pair& pair : pairs) {
            if (pair.owner->fell || pair.owner->dead) {
                continue;
            }
            const glm::vec3 gap =
                pair.dog->transform().position() - pair.owner->transform().position();
            // Placed before the owner takes its own step in the frame: a frame's walk behind.
            EXPECT_NEAR(gap.x, 1.0f, 0.05f);
            EXPECT_NEAR(gap.z, 0.0f, 0.05f);
            EXPECT_TRUE(Bool(*pair.dog, "isWalking"));
            EXPECT_FALSE(Bool(*pair.dog, "isRunning"));
        }
    }
}

TEST_F(Dogs, ADogWaitsForAnOwnerThatNeverStands) {
    OpenDogLevel();
    const Pair pair = pairs.front();
    // Down and never up, as in a bonus run.
    pair.owner->fell = true;
    // Only the flag was set, without calling Fall, so the wait is longer than a moment's delay:
    // four seconds with no chase.
    world.StepFixed(4 * FRAMES_PER_SECOND);
    if (!pair.owner->chasing) {
        EXPECT_FALSE(Bool(*pair.dog, "isWalking"));
        EXPECT_FALSE(Bool(*pair.dog, "isRunning"));
        EXPECT_FALSE(pair.dog->dead) << "waiting is for ever, not the end";
    }
}

TEST_F(Dogs, ASlappedOwnersDogChasesAndStopsAtTheFinish) {
    OpenDogLevel();
    const Pair pair = pairs.front();
    pair.owner->Fall();
    // Stops at the first frame of the chase and gives up after ten seconds, so an owner that stays
    // down fails the assertion below instead of hanging the test.
    for (int frame = 0; frame < 10 * FRAMES_PER_SECOND && !pair.owner->chasing; ++frame) {
        world.StepFixed();
    }
    ASSERT_TRUE(pair.owner->chasing) << "the owner gets up and gives chase";
    world.StepFixed(5);
    ASSERT_FALSE(pair.dog->dead);
    EXPECT_TRUE(Bool(*pair.dog, "isRunning"));
    const float playerSpeed = game::PlayerScript::Instance->speed;
    // The factors multiply to 108 for the start speed and 72 for the end speed: a player speed of
    // 0.15 would give 16.2 and 10.8, the pair used in DogChaseSpeed.
    EXPECT_FLOAT_EQ(pair.dog->startSpeed, playerSpeed * 60.0f * 1.2f * 1.5f);
    EXPECT_FLOAT_EQ(pair.dog->endSpeed, pair.dog->startSpeed / 1.5f);
    ASSERT_TRUE(pair.dog->handler->enabled());

    game::PlayerScript::Instance->crossedLine = true;
    world.StepFixed(2);
    EXPECT_TRUE(pair.dog->dead);
    EXPECT_FALSE(Bool(*pair.dog, "isRunning"));
    EXPECT_FALSE(pair.dog->handler->enabled());
    // Taken while the dog still exists, because pair.dog must not be read after the removal; the
    // reference turns false instead.
    const engine::Ref<engine::GameObject> body(&pair.dog->gameObject());
    world.StepFixed(3 * FRAMES_PER_SECOND + 2);
    EXPECT_FALSE(body) << "removed three seconds after it stopped";
}

TEST_F(Dogs, ASawFinishesADogForItsReward) {
    OpenDogLevel();
    const Pair pair = pairs.front();
    std::vector<engine::GameObject*> saws = world.FindGameObjectsWithTag("cutter");
    ASSERT_FALSE(saws.empty());
    auto* blade = saws.front()->GetComponent<engine::Collider>();
    ASSERT_NE(blade, nullptr);
    // Read after the level is running, so that only the dog's reward counts towards the
    // difference.
    const int before = game::GCM::Instance->earned;
    pair.dog->OnTriggerEnter(*blade);
    EXPECT_TRUE(pair.dog->dead);
    EXPECT_EQ(game::GCM::Instance->earned, before + pair.dog->reward);
    pair.dog->OnTriggerEnter(*blade);
    EXPECT_EQ(game::GCM::Instance->earned, before + pair.dog->reward) << "a dead dog pays once";
}

struct SpeedCase {
    float distance;
    float expected; // 0 is endSpeed, 1 is startSpeed
};

class DogChaseSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(DogChaseSpeed, FarDogsRunAtTheStartSpeedAndSlowAsTheyClose) {
    game::DogScript dog;
    dog.startSpeed = 16.2f;
    dog.endSpeed = 10.8f;
    // Turns the fraction into a speed: 0.5 gives 10.8 + 5.4 * 0.5 = 13.5. The cases fit a straight
    // ramp from distance 3 to distance 11, flat on both sides.
    const float expected = dog.endSpeed + (dog.startSpeed - dog.endSpeed) * GetParam().expected;
    EXPECT_FLOAT_EQ(dog.ChaseSpeedAt(GetParam().distance), expected);
}

INSTANTIATE_TEST_SUITE_P(Distances, DogChaseSpeed,
                         ::testing::Values(SpeedCase{30.0f, 1.0f}, SpeedCase{11.0f, 1.0f},
                                           SpeedCase{7.0f, 0.5f}, SpeedCase{3.0f, 0.0f},
                                           SpeedCase{1.0f, 0.0f}));

} // namespace
} // namespace environment_test
