/*
 * Checks what a freshly spawned player looks like after its first frame. The fixture's SetUp calls
 * BeforeSpawn, makes the player from its template and steps once so that Start runs. Tests that
 * need another remote config or difficulty therefore override BeforeSpawn, because a change made
 * in the test body would come too late.
 */
#include "PlayerRunFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ragdoll/Puppet.h"
#include "support/PrefsFolder.h"

namespace {

using player_test::PlayerRunFixture;

TEST_F(PlayerRunFixture, TemplateGivesTheRagdollModelAndEffectsTheirPlaces) {
    EXPECT_EQ(game::PlayerScript::Instance, player);
    EXPECT_EQ(game::PlayerScript::t, &player->transform());
    ASSERT_TRUE(player->main);
    ASSERT_TRUE(player->puppetT);
    EXPECT_EQ(player->puppetT->gameObject().GetComponent<engine::Puppet>(), player->puppet.Get());
    // The ragdoll sleeps until death.
    EXPECT_FALSE(player->puppetT->gameObject().activeSelf());
    // A throw needs a root body and a second one to fling, so two is the least that works.
    EXPECT_GE(player->mainRigidBodies.size(), 2u);
    EXPECT_TRUE(player->triggerCol);
    ASSERT_TRUE(player->childTriggerCollider);
    EXPECT_FALSE(player->childTriggerCollider->enabled());
    EXPECT_TRUE(player->whiteSmokes.has_value());
    EXPECT_TRUE(player->trails.has_value());
    EXPECT_EQ(player->psParent.Get(), player->transform().GetChild(0));
    EXPECT_TRUE(player->overrideController);
    // The animator must run the player's own override controller, or clips swapped in there would
    // not be played.
    EXPECT_EQ(player->anim->controller().get(), player->overrideController.get());
    EXPECT_TRUE(player->newControl);
    EXPECT_TRUE(player->mainCamera);
}

TEST_F(PlayerRunFixture, DestroyingThePlayerClearsWhatPointsAtIt) {
    // The fixture's player pointer dangles from here on, so X, Yaw and other helpers that read it
    // must not be called. TearDown does not use it.
    world.DestroyImmediate(&player->gameObject());
    EXPECT_EQ(game::PlayerScript::Instance, nullptr);
    EXPECT_EQ(game::PlayerScript::t, nullptr);
}

// The stored difficulty with the adaptive flag on, read when the player starts.
class AdaptiveStart : public PlayerRunFixture, public ::testing::WithParamInterface<int> {
protected:
    void BeforeSpawn() override {
        game::RemoteConfigsLoader::ABTestRemoteConfig.AdaptiveDifficulty = true;
        game::GCM::SetCurrentDifficultyLevel(GetParam());
    }
    void TearDown() override {
        // The base TearDown leaves the remote config alone, and it is static, so the flag is
        // cleared here.
        PlayerRunFixture::TearDown();
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
    }

    // Being a member, it is made before SetUp and outlives TearDown, so it is in place when
    // BeforeSpawn stores the difficulty.
    testing_support::PrefsFolder folder;
};

TEST_P(AdaptiveStart, FasterFromDifficultyThree) {
    const int difficulty = GetParam();
    const float expected = difficulty >= 5   ? 1.2f
                           : difficulty == 4 ? 1.1f
                           : difficulty == 3 ? 1.05f
                                             : 1.0f;
    // One factor must reach the speed, the stored multiplier and the animator alike, or the legs
    // would not match the ground covered. The values 2 and 6 test both sides of the steps: no gain
    // below 3, and no more than 1.2 above 5.
    EXPECT_FLOAT_EQ(player->speed, content::player::PLAYER_SPEED * expected);
    EXPECT_FLOAT_EQ(player->runAnimMult, expected);
    EXPECT_FLOAT_EQ(player->anim->GetFloat("fastRunMult"), expected);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, AdaptiveStart, ::testing::Values(2, 3, 4, 5, 6));

class BiggerEnemiesStart : public PlayerRunFixture {
protected:
    void BeforeSpawn() override {
        game::RemoteConfigsLoader::ABTestRemoteConfig.EnemyLevelVariety = true;
    }
};

TEST_F(BiggerEnemiesStart, GrowsThePlayerAndItsReach) {
    EXPECT_NEAR(player->transform().localScale().x, 1.15f, 1e-5f);
    // The reach grows with the body: 2 becomes 2.3 and 1.35 becomes 1.5525. The default hit
    // distance is scaled too, so that it agrees with the current one.
    EXPECT_FLOAT_EQ(player->maxSlapDstX, 2.0f * 1.15f);
    EXPECT_FLOAT_EQ(player->hitMaxDst, 1.35f * 1.15f);
    EXPECT_FLOAT_EQ(player->hitMaxDstDef, 1.35f * 1.15f);
}

} // namespace
