/*
 * Tests a cop that runs down the street at the player: when it sets off, when it gives up, and
 * when its leap kills. Line builds the cop and starts it running, and the tests then move the
 * player and step frames. The death hook records the victim and how it was killed without marking
 * the player dead, so one player serves several cases; each case clears the record and removes its
 * cop before the next.
 */
#include "CopFixture.h"
#include "engine/core/Templates.h"
#include "game/street/PedestrianScript.h"

namespace {

using cops_test::CopFixture;
using game::CopScript;

// A police line's cop, made and set as the obstacle builder does it.
struct RunningCop : CopFixture {
    void SetUp() override {
        CopFixture::SetUp();
        game::GCM::Playing = true;
        game::PlayerScript::actions.die = [this](game::PlayerScript& victim,
                                                 const bool puppetKill) {
            killed = &victim;
            killedLimp = puppetKill;
        };
    }

    void TearDown() override {
        // The hook writes to this fixture's fields, so it must be gone before the fixture is.
        game::PlayerScript::actions.die = nullptr;
        CopFixture::TearDown();
    }

    // The cop faces -z, towards the player. Its agent is switched on before SetRunningCop, and the
    // destination and speed can be read straight after, with no frame in between.
    CopScript* Line(const glm::vec3 position) {
        game::PedestrianScript* ped = Spawn(game::COP_TEMPLATE, position);
        ped->transform().SetEulerAngles({0, 180, 0});
        ped->Set(0, -1, 0);
        EnableAgent(*ped);
        auto* cop = ped->GetComponent<CopScript>();
        cop->SetRunningCop();
        return cop;
    }

    game::PlayerScript* killed = nullptr;
    bool killedLimp = false;
};

TEST_F(RunningCop, HeadsStraightDownTheStreetAtRunSpeed) {
    CopScript* cop = Line({2.5f, 0, 40});
    EXPECT_TRUE(cop->running);
    // The cop keeps its own x and aims for z = 0, so it runs parallel to the street and not at the
    // player.
    EXPECT_EQ(cop->dest, glm::vec3(2.5f, 0, 0));
    EXPECT_FLOAT_EQ(cop->pedestrian->Handler().speed(), cop->runSpeed);
}

TEST_F(RunningCop, WaitsUntilThePlayerIsWithinItsStartDistance) {
    CopScript* cop = Line({0, 0, 100});
    Frames(60);
    EXPECT_NEAR(cop->transform().position().z, 100.0f, 0.05f);
    // Leaves a gap one unit shorter than the start distance.
    MovePlayerTo(100.0f - cop->startRunningDst + 1.0f);
    Frames(60);
    EXPECT_LT(cop->transform().position().z, 98.0f);
    EXPECT_FLOAT_EQ(cop->pedestrian->AnimVelocity(), 5.0f);
}

// The first cop is 50 - 46.5 = 3.5 behind, past the limit of 3. The second is 10 ahead, so the
// player's death alone must stop it.
TEST_F(RunningCop, StopsWhenBehindThePlayerOrThePlayerDiedAndIsGoneTwoSecondsLater) {
    const struct {
        const char* what;
        float copZ;
        bool playerDead;
    } cases[] = {
        {"more than 3 behind", 46.5f, false},
        {"ahead, but the player is dead", 60.0f, true},
    };
    for (const auto& [what, copZ, playerDead] : cases) {
        SCOPED_TRACE(what);
        MovePlayerTo(50.0f);
        player->dead = playerDead;
        player->jumping = true; // no leap
        // Held by reference because the cop is destroyed during the case, and the last check has
        // to see that.
        const engine::Ref<engine::GameObject> cop = &Line({3.0f, 0, copZ})->gameObject();
        Frames(2);
        ASSERT_TRUE(cop);
        EXPECT_FALSE(cop->GetComponent<CopScript>()->pedestrian->Handler().enabled());
        Frames(FramesFor(1.8f));
        EXPECT_TRUE(cop) << "still there just before 2 s";
        // 1.8 s plus 0.4 s spans the removal due at 2 s.
        Frames(FramesFor(0.4f));
        EXPECT_FALSE(cop);
    }
}

// At 2.5 behind the cop runs on, which together with the 3.5 case above brackets the limit.
TEST_F(RunningCop, ACopJustLessThanThreeBehindKeepsRunning) {
    MovePlayerTo(50.0f);
    player->jumping = true;
    CopScript* cop = Line({3.0f, 0, 47.5f});
    Frames(2);
    EXPECT_TRUE(cop->pedestrian->Handler().enabled());
    EXPECT_FALSE(cop->pedestrian->dead);
}

TEST_F(RunningCop, ItsLeapKillsOnlyAPlayerItsHipsPassWithinOne) {
    // The player steps aside once the diving cop has stopped turning towards it.
    const struct {
        const char* what;
        float sidestep;
        bool fever;
        bool kills;
    } cases[] = {
        {"head-on", 0.0f, false, true},
        {"stepped 0.8 aside", 0.8f, false, true},
        {"stepped 1.5 aside", 1.5f, false, false},
        {"head-on, player in fever", 0.0f, true, false},
    };
    for (const auto& [what, sidestep, fever, kills] : cases) {
        SCOPED_TRACE(what);
        // The player and the record are shared by the cases, so a kill from the last one must not
        // count here.
        killed = nullptr;
        player->causeOfDeath.clear();
        MovePlayerTo(0.0f);
        player->onFever = fever;
        CopScript* cop = Line({0.0f, 0, 7.0f});
        game::PedestrianScript& ped = *cop->pedestrian;
        // Runs until the dive animation on layer 2 is 55 percent through. The cap of 120 frames
        // ends the wait if the cop never dives, and the next checks then fail instead of the test
        // hanging.
        for (int frame = 0; frame < 120 && ped.AnimNormalizedTime("jumpOver", 2) < 0.55f; ++frame) {
            Frames(1);
        }
        // The hips are read because the kill depends on how close they pass. They must lie between
        // the start at z = 7 and the player at z = 0 for the sidestep to come in time.
        ASSERT_LT(ped.hips->position().z, 7.0f) << "the cop dived";
        ASSERT_GT(ped.hips->position().z, 0.0f) << "and has not passed the player yet";
        player->transform().SetPosition({sidestep, 0.0f, 0.0f});
        Frames(FramesFor(1.5f));
        EXPECT_TRUE(ped.dead) << "the leap ends with the cop dead";
        EXPECT_EQ(killed, kills ? player : nullptr);
        if (kills) {
            EXPECT_TRUE(killedLimp);
        }
        EXPECT_EQ(player->causeOfDeath, kills ? "cop" : "");
        engine::Destroy(&cop->gameObject());
        Frames(1);
    }
}

TEST_F(RunningCop, AFreezeStopsItsLeapAtAPlayerWhoCannotDodge) {
    // Paused while close, the cop holds its charge; frozen mid-dive, it is taken off the street
    // as a leaping chaser is.
    const struct {
        const char* what;
        bool pausedBeforeTheLeap;
    } cases[] = {
        {"paused within leap distance", true},
        {"frozen mid-leap", false},
    };
    for (const auto& [what, pausedBeforeTheLeap] : cases) {
        SCOPED_TRACE(what);
        killed = nullptr;
        MovePlayerTo(0.0f);
        // The paused case stops play before the cop exists, so the cop never sees a running game
        // while in reach of the player.
        game::GCM::Playing = !pausedBeforeTheLeap;
        CopScript* cop = Line({0.0f, 0, 5.0f});
        const engine::Ref<engine::GameObject> body = &cop->gameObject();
        // Two seconds would be ample for a leap if one were allowed; ten frames catch the other
        // cop in mid-dive.
        Frames(pausedBeforeTheLeap ? FramesFor(2.0f) : 10);
        if (pausedBeforeTheLeap) {
            EXPECT_FALSE(cop->pedestrian->jumping) << "no leap while the run is paused";
        } else {
            ASSERT_TRUE(cop->pedestrian->jumping) << "the cop dived";
            game::GCM::Playing = false;
            game::PedestrianScript::FreezeAll(true);
            EXPECT_FALSE(body->activeSelf());
        }
        Frames(FramesFor(1.5f));
        EXPECT_EQ(killed, nullptr);
        // The freeze and the Playing flag are shared by the whole game, so both are undone before
        // the next case.
        game::PedestrianScript::FreezeAll(false);
        game::GCM::Playing = true;
        engine::Destroy(body.Get());
        Frames(1);
    }
}

} // namespace
