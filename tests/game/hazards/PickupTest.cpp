/*
 * Places street props from templates into the scene that HazardScene sets up, runs some frames and
 * reads the props' state back. The fixture adds the arrow template to the shared level, and its
 * helper places ramps one after another and reports which of them carry an arrow. The remaining
 * tests cover booster pads, a vase, a key and two vehicles, each through the same steps of
 * placing, stepping and checking. One plain test needs no scene, because it asks a static rule
 * directly.
 */
#include "HazardScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "game/street/BoosterScript.h"
#include "game/street/KeyCollectable.h"
#include "game/street/RampScript.h"
#include "game/street/VaseScript.h"
#include "game/street/VehicleScript.h"

#include <cmath>
#include <gtest/gtest.h>

namespace hazards_test {
namespace {

using namespace content::street;

struct PickupTest : HazardScene {
    void SetUp() override {
        HazardScene::SetUp();
        level->greenArrowPrefab = GREEN_ARROW_TEMPLATE;
    }

    // Only direct children are searched, and they are matched by the name of the template they
    // were made from.
    bool ShowsArrow(const game::RampScript& ramp) const {
        for (const engine::Transform* child : ramp.transform().children()) {
            if (child->gameObject().templateName() == GREEN_ARROW_TEMPLATE) {
                return true;
            }
        }
        return false;
    }

    // Each ramp gets its own frame before the next is placed, so they are met in order. The arrows
    // are read only after the last ramp is in, so an arrow lost to a later ramp would show up as
    // well.
    std::vector<bool> ArrowsOnRamps(const int count) {
        std::vector<game::RampScript*> ramps;
        for (int i = 0; i < count; ++i) {
            ramps.push_back(Place<game::RampScript>(RAMP_TEMPLATE,
                                                    {0.0f, 0.0f, 20.0f * static_cast<float>(i)}));
            Frames(1);
        }
        std::vector<bool> shown;
        for (const game::RampScript* ramp : ramps) {
            shown.push_back(ShowsArrow(*ramp));
        }
        return shown;
    }
};

TEST_F(PickupTest, OnlyTheFirstTwoRampsEverMetShowTheArrowAcrossRestarts) {
    // The first two ramps use up the allowance, so the third gets no arrow and the count stays at
    // 2.
    EXPECT_EQ(ArrowsOnRamps(3), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(game::RampScript::rampsInstCount(), 2);
    // The app starts again on the same store.
    const std::filesystem::path store = engine::PlayerPrefs::path();
    // The path was copied first, because the same file has to be opened again once the store is
    // closed.
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(store));
    // Only the two new ramps are examined here. Neither has an arrow, so the count of 2 was
    // carried over by the store.
    EXPECT_EQ(ArrowsOnRamps(2), (std::vector<bool>{false, false}));
}

TEST_F(PickupTest, ThePopUpTipsTheRampAndHidesTheArrow) {
    game::RampScript* ramp = Place<game::RampScript>(RAMP_TEMPLATE, {0.0f, 0.0f, 10.0f});
    Frames(1);
    // The arrow is read as the child at index 4, so there must be at least five children before
    // GetChild(4) is used below.
    ASSERT_GT(ramp->transform().childCount(), 4);
    ramp->StartRoutine(ramp->PopUp());
    Frames(150);
    EXPECT_FALSE(ramp->transform().GetChild(4)->gameObject().activeSelf());
    // Turning the unit z axis by the ramp's rotation gives the direction of its nose. The y of
    // that unit vector is the sine of the tilt, so a y of about 0.342 means 20 degrees.
    const glm::vec3 nose = ramp->transform().localRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(glm::degrees(std::asin(nose.y)), 20.0f, 0.5f) << "its far end tipped up";
}

// With the finish at 200, a pad on an ordinary level is kept up to 50 before it (150 stays, 151
// goes). On a boss level the margin is 25, so 175 stays and 176 goes.
TEST(BoosterPads, StayOnlyClearOfTheFinish) {
    const struct {
        float z;
        bool boss;
        bool kept;
    } cases[] = {{149.0f, false, true}, {150.0f, false, true}, {151.0f, false, false},
                 {160.0f, true, true},  {175.0f, true, true},  {176.0f, true, false}};
    for (const auto& row : cases) {
        EXPECT_EQ(game::BoosterScript::KeepsPad(row.z, 200.0f, row.boss), row.kept)
            << row.z << (row.boss ? " boss" : "");
    }
}

TEST_F(PickupTest, APadNearTheFinishHidesItselfAndTheOthersScroll) {
    // With the finish at 200 the last kept position is about 150, so the pad at 100 stays and the
    // one at 170 switches itself off.
    level->finishZ = 200.0f;
    game::BoosterScript* early = Place<game::BoosterScript>(BOOSTER_TEMPLATE, {0.0f, 0.0f, 100.0f});
    game::BoosterScript* late = Place<game::BoosterScript>(BOOSTER_TEMPLATE, {0.0f, 0.0f, 170.0f});
    Frames(10);
    EXPECT_TRUE(early->gameObject().activeSelf());
    EXPECT_FALSE(late->gameObject().activeSelf());
    ASSERT_NE(early->mat, nullptr);
    // Scrolling moves the texture offset down from zero, so after ten frames y is negative.
    EXPECT_LT(early->mat->GetTextureOffset("_MainTex").y, 0.0f);
}

TEST_F(PickupTest, AVaseBreaksOncePayingTwo) {
    auto* gcm = world.CreateGameObject("GameManager")->AddComponent<game::GCM>();
    // Starting from zero makes the final value the payout alone: 2 if only the first Break pays, 4
    // if both did.
    gcm->earned = 0;
    game::VaseScript* vase = Place<game::VaseScript>(VASE_TEMPLATE, {0.0f, 0.0f, 10.0f});
    Frames(1);
    ASSERT_TRUE(vase->whole());
    vase->Break();
    Frames(2);
    vase->Break();
    Frames(2);
    EXPECT_EQ(gcm->earned, 2);
    EXPECT_FALSE(vase->whole());
    // Breaking hands the shards over to physics: they stop being kinematic and get a velocity
    // along +z.
    for (const auto& shard : vase->rbs) {
        EXPECT_FALSE(shard->isKinematic());
        EXPECT_GT(shard->velocity().z, 0.0f) << "the shards fly on";
    }
}

TEST_F(PickupTest, AKeyIsCollectedOnceWhenItsCarrierFalls) {
    std::vector<int> recorded;
    // The callback is static and holds a reference to a local vector, so it has to be cleared
    // before this test returns.
    game::KeyCollectable::keyCollected = [&recorded](const int level) {
        recorded.push_back(level);
    };
    game::GCM::SetCl(3);
    auto* key = Place<game::KeyCollectable>(KEY_TEMPLATE, {0.0f, 1.0f, 10.0f});
    Frames(1);
    EXPECT_TRUE(key->ParticleGlow->activeSelf());
    // The handler is checked before it is called, since the test plays the part of the falling
    // carrier itself.
    ASSERT_TRUE(game::PedestrianScript::CollectKey);
    game::PedestrianScript::CollectKey(key->gameObject());
    // This second collection has to be ignored: the record still holds a single 3, the level index
    // set above.
    key->DoCollect();
    game::KeyCollectable::keyCollected = nullptr;
    EXPECT_EQ(recorded, std::vector<int>{3});
    EXPECT_FALSE(key->ParticleGlow->activeSelf());
    EXPECT_TRUE(key->ParticleGetKey->activeSelf());
    EXPECT_FALSE(key->Collider->enabled());
    // The level index is set through a static call, so it is put back to 0 for whatever runs next.
    game::GCM::SetCl(0);
}

// Behind the player a car catches up at 1.5 times its speed and drives to the street's end; ahead
// it comes the other way at 0.75 times and stops at the start. It waits until the player is near.
TEST_F(PickupTest, AVehicleWaitsThenDrivesToItsEndOfTheStreet) {
    MovePlayerTo(100.0f);
    auto* behind = Place<game::VehicleScript>(VEHICLE_TEMPLATE, {2.0f, 0.0f, 40.0f});
    auto* ahead = Place<game::VehicleScript>(VEHICLE_TEMPLATE, {-2.0f, 0.0f, 140.0f});
    // Set chooses direction, speed and end point by comparing the car's z with the player's, so
    // the player is moved to 100 first.
    behind->Set();
    ahead->Set();
    EXPECT_FLOAT_EQ(behind->sign, 1.0f);
    EXPECT_FLOAT_EQ(behind->speed, PLAYER_SPEED * 1.5f);
    EXPECT_FLOAT_EQ(behind->finishZ, STREET_LENGTH);
    EXPECT_FLOAT_EQ(ahead->sign, -1.0f);
    EXPECT_FLOAT_EQ(ahead->speed, PLAYER_SPEED * 0.75f);
    EXPECT_FLOAT_EQ(ahead->finishZ, 0.0f);
    EXPECT_LT(ahead->transform().forward().z, -0.99f);
    Frames(10);
    EXPECT_FLOAT_EQ(behind->transform().position().z, 40.0f) << "60 away, it waits";
    EXPECT_LT(ahead->transform().position().z, 140.0f) << "40 away, it drives";
    // With the player at 80 the car at 40 is 40 away, the distance at which the other one was
    // already driving.
    MovePlayerTo(80.0f);
    // Enough frames for both cars to cover the street. The exact end values show that they stop on
    // the end point and do not run past it.
    Frames(3000);
    EXPECT_FLOAT_EQ(behind->transform().position().z, STREET_LENGTH);
    EXPECT_FLOAT_EQ(ahead->transform().position().z, 0.0f);
}

} // namespace
} // namespace hazards_test
