/*
 * Loads the real main scene and checks that the built level holds its hazards and that each does
 * its work on a running player. The tests find hazards by type, sorted along the street, and take
 * the nearest. RunFrom then starts the run and puts the player a short way before the hazard, and
 * stepping the world carries the player into it. A level has to be loaded before either step, and
 * remote flags set before the load, since the level is built from them.
 */
#include "content/street/HazardTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/screens/ScreensFixture.h"
#include "game/street/BoosterScript.h"
#include "game/street/CopScript.h"
#include "game/street/CutterScript.h"
#include "game/street/GloveButtonScript.h"
#include "game/street/InteractableElement.h"
#include "game/street/PedestrianScript.h"
#include "game/street/RampScript.h"
#include "game/street/SpringGloveScript.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace hazards_test {
namespace {

constexpr glm::vec2 EMPTY_SCREEN{270.0f, 700.0f};

// The real main scene as the program builds it.
class MainSceneHazards : public screens_test::ScreensTest {
protected:
    // Sorting by z makes front() the hazard the player would meet first; the tests rely on that
    // order.
    template <class T> std::vector<T*> OnTheStreet() const {
        std::vector<T*> found = world.FindObjectsOfType<T>();
        std::ranges::sort(found, {}, [](const T* item) { return item->transform().position().z; });
        return found;
    }

    // Starts the run with slapping off, then puts the player at `at` on the street.
    game::PlayerScript& RunFrom(const glm::vec3 at) {
        // The reference comes from the scene's player instance, so a main scene must already be
        // loaded.
        game::PlayerScript& player = *game::PlayerScript::Instance;
        player.hooks.slapScan = {};
        Tap(EMPTY_SCREEN);
        EXPECT_TRUE(game::GCM::Playing);
        // The player is moved only after the tap has started the run, and the input position is
        // reset from the new place.
        player.transform().SetPosition(at);
        player.ResetInputPosition();
        return player;
    }

    void StepFor(const int frames) { world.StepFixed(frames); }

    // The first spring glove of the first level from index 0 on that has one.
    game::SpringGloveScript* FirstGlove() {
        // Each try replaces the scene, so the glove returned belongs to the level loaded last, and
        // the caller must not load another before using it. The result is null when none of the
        // twelve levels has one.
        for (int level = 0; level < 12; ++level) {
            LoadMainScene(level);
            if (const auto gloves = OnTheStreet<game::SpringGloveScript>(); !gloves.empty()) {
                return gloves.front();
            }
        }
        return nullptr;
    }
};

TEST_F(MainSceneHazards, AFirstLevelHasSawsAndBoostersAndEveryContactHookIsFilled) {
    LoadMainScene(0);
    const float finishZ = game::LevelScript::Instance->finishZ;
    const auto saws = OnTheStreet<game::CutterScript>();
    ASSERT_GE(saws.size(), 2u) << "each of the two obstacle sections has a saw";
    for (const game::CutterScript* saw : saws) {
        // Saws keep clear of the run-up at the start and stand before the finish line.
        EXPECT_GT(saw->transform().position().z, game::LevelScript::RunUp());
        EXPECT_LT(saw->transform().position().z, finishZ);
    }
    const auto boosters = OnTheStreet<game::BoosterScript>();
    EXPECT_GE(boosters.size(), 1u);
    EXPECT_LE(boosters.size(), 2u);
    EXPECT_TRUE(OnTheStreet<game::RampScript>().empty()) << "no ramps before level index 5";
    EXPECT_TRUE(game::LevelScript::disableSaw);
    EXPECT_TRUE(game::PlayerScript::actions.contact);
    EXPECT_TRUE(game::PedestrianScript::EnterInteractable);
}

// With the ramp flag a level of index 6 marks both halves for a ramp: each stands before a wall
// of barriers or a line of running cops.
TEST_F(MainSceneHazards, ARampLevelPutsAWallOrAPoliceLineBehindEachRamp) {
    // Set before loading, because the ramps are placed while the level is built.
    game::RemoteConfigsLoader::ABTestRemoteConfig.Ramp = true;
    LoadMainScene(6);
    const auto ramps = OnTheStreet<game::RampScript>();
    ASSERT_EQ(ramps.size(), 2u);
    const auto cops = OnTheStreet<game::CopScript>();
    const auto elements = OnTheStreet<game::InteractableElement>();
    for (const game::RampScript* ramp : ramps) {
        const float z = ramp->transform().position().z;
        // A police line stands exactly 20 past its ramp, so cops placed elsewhere on the street
        // are not counted.
        const auto line = std::ranges::count_if(cops, [z](const game::CopScript* cop) {
            return cop->runningCop && std::abs(cop->transform().position().z - (z + 20.0f)) < 1e-3f;
        });
        const auto wall = std::ranges::count_if(elements, [z](const game::InteractableElement* e) {
            // The window from 6 to 18 takes in wall rows 7, 12 and 17 past the ramp. Inactive
            // barriers are left out.
            const float dz = e->transform().position().z - z;
            return e->gameObject().activeInHierarchy() && dz > 6.0f && dz < 18.0f;
        });
        // Exactly one of the two may follow a ramp: eight cops and no barrier, or no cop and full
        // rows of four, so 4, 8 or 12 barriers.
        EXPECT_TRUE((line == 8 && wall == 0) || (line == 0 && wall % 4 == 0 && wall >= 4))
            << "ramp at " << z << ": " << line << " cops, " << wall << " barriers";
    }
}

TEST_F(MainSceneHazards, RunningIntoASawKillsThePlayer) {
    LoadMainScene(0);
    const game::CutterScript* saw = OnTheStreet<game::CutterScript>().front();
    const glm::vec3 blade = saw->transform().GetChild(0)->position();
    // Starting 2.5 short of the blade leaves the player to run into it, so the death comes from
    // contact during the run.
    game::PlayerScript& player = RunFrom({blade.x, 0.0f, blade.z - 2.5f});
    // A sliding blade is followed along its rail.
    for (int frame = 0; frame < 60 && !player.dead; ++frame) {
        // Only x is overwritten, so the player's own running still closes the distance in z. The
        // loop ends at death or after 60 frames.
        glm::vec3 at = player.transform().position();
        at.x = saw->transform().GetChild(0)->position().x;
        player.transform().SetPosition(at);
        StepFor(1);
    }
    EXPECT_TRUE(player.dead);
    EXPECT_EQ(player.causeOfDeath, "saw");
}

TEST_F(MainSceneHazards, APlayerOnAGlovePlateFiresTheGloveBehindIt) {
    game::SpringGloveScript* glove = FirstGlove();
    ASSERT_NE(glove, nullptr) << "no level of the first dozen has a spring glove";
    const glm::vec3 plate = glove->button->position();
    // The plate, not the glove, is the target: starting 1.5 before it makes the player step on it
    // within the 30 frames.
    game::PlayerScript& player = RunFrom(plate - glm::vec3(0.0f, 0.0f, 1.5f));
    StepFor(30);
    EXPECT_TRUE(glove->once);
    EXPECT_FALSE(player.dead) << "the glove punches behind a player already past it";
}

// At rest the glove closes the outer lane on its side.
TEST_F(MainSceneHazards, RunningIntoAGloveAtRestKillsThePlayer) {
    game::SpringGloveScript* glove = FirstGlove();
    ASSERT_NE(glove, nullptr);
    const glm::vec3 fist = glove->glove->position();
    ASSERT_GT(std::abs(fist.x), 3.0f) << "it rests by the curb";
    // Lining up with the fist's x brings the player into the resting glove itself rather than past
    // it.
    game::PlayerScript& player = RunFrom({fist.x, 0.0f, fist.z - 2.5f});
    StepFor(40);
    EXPECT_TRUE(player.dead);
    EXPECT_EQ(player.causeOfDeath, "glove");
}

TEST_F(MainSceneHazards, ARampLaunchesThePlayerAndTipsUp) {
    game::RemoteConfigsLoader::ABTestRemoteConfig.Ramp = true;
    LoadMainScene(6);
    game::RampScript* ramp = OnTheStreet<game::RampScript>().front();
    // Copied before the run, since the ramp's own transform changes when it tips.
    const glm::vec3 foot = ramp->transform().position();
    game::PlayerScript& player = RunFrom(foot - glm::vec3(0.0f, 0.0f, 1.5f));
    StepFor(20);
    EXPECT_TRUE(player.jumping);
    // Turning the forward axis by the ramp's rotation gives the way its nose points. A y above
    // 0.05 is a tilt of nearly 3 degrees upward.
    const glm::vec3 nose = ramp->transform().localRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_GT(nose.y, 0.05f);
}

TEST_F(MainSceneHazards, ABoosterPadSpeedsThePlayerUp) {
    LoadMainScene(0);
    const game::BoosterScript* pad = OnTheStreet<game::BoosterScript>().front();
    game::PlayerScript& player = RunFrom(pad->transform().position() - glm::vec3(0.0f, 0.0f, 1.5f));
    StepFor(15);
    EXPECT_TRUE(player.accelerating);
    // The pad gives up its collider once it has been run over.
    EXPECT_FALSE(pad->GetComponent<engine::Collider>()->enabled());
}

} // namespace
} // namespace hazards_test
