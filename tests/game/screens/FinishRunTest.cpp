#include "ScreensFixture.h"
#include "game/economy/ReviveScript.h"
#include "game/feedback/FX.h"
#include "game/finish/BonusRunway.h"
#include "game/finish/BonusScript.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerActionHooks.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <cmath>

namespace screens_test {
namespace {

constexpr glm::vec2 EMPTY_SCREEN{270.0f, 700.0f};
constexpr int FRAMES_PER_SECOND = 60;
constexpr int EARNED_BEFORE_THE_LINE = 100;

class RunEndings : public ScreensTest {
protected:
    // Starts the level's run with slapping off and the saws stopped, so nobody chases and the
    // street is safe.
    void StartUntouchedRun(const int level) {
        LoadMainScene(level);
        ASSERT_NE(game::PlayerScript::Instance, nullptr);
        game::PlayerScript::Instance->hooks.slapScan = {};
        StopTheSaws();
        Tap(EMPTY_SCREEN);
        ASSERT_TRUE(game::GCM::Playing);
    }

    // Steps until `done` holds or `seconds` of game time pass; tells whether it held.
    template <typename Condition> bool StepUntil(Condition done, const float seconds) {
        const int limit = static_cast<int>(seconds * FRAMES_PER_SECOND);
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) {
                return true;
            }
            world.StepFixed();
        }
        return done();
    }

    static float PlayerZ() {
        return game::PlayerScript::Instance != nullptr ? game::PlayerScript::t->position().z
                                                       : -1.0f;
    }
};

// Over the line: the approach, the kick, the flight down the runway, a landing that rescales
// the earnings by its platform, and the complete screen that banks them; then the next level.
TEST_F(RunEndings, CrossingTheLineEndsOnAPlatformThatRescalesAndBanksTheEarnings) {
    RecordAdverts();
    StartUntouchedRun(0);
    game::GCM::Instance->earned = EARNED_BEFORE_THE_LINE;
    const int balanceBefore = game::GCM::Instance->coinBalance();
    const float finishZ = game::LevelScript::Instance->finishZ;
    ASSERT_TRUE(StepUntil([&] { return PlayerZ() > finishZ; }, 90.0f));

    game::BonusScript* const bonus = game::BonusScript::Instance;
    ASSERT_NE(bonus, nullptr);
    ASSERT_FALSE(bonus->plats.empty());
    ASSERT_TRUE(bonus->finalRagdoll);
    ASSERT_TRUE(StepUntil([] { return game::GamePhase::Complete(); }, 60.0f));

    const glm::vec3 hips = bonus->finalRagdoll->hips->position();
    EXPECT_GT(hips.z, bonus->plats.front()->position().z) << "the victim never reached the runway";
    int landedOn = -1;
    for (int i = 0; i < static_cast<int>(bonus->plats.size()); ++i) {
        if (bonus->plats[static_cast<size_t>(i)]->position().z <= hips.z) {
            landedOn = i;
        }
    }
    const int earned = game::GCM::Instance->earned;
    EXPECT_EQ(earned, game::BonusRunway::LandingEarnings(EARNED_BEFORE_THE_LINE, landedOn));
    EXPECT_EQ(game::GCM::Instance->coinBalance(), balanceBefore + earned);
    EXPECT_EQ(game::GCM::cl(), 1);
    EXPECT_TRUE(placements.empty()) << "no advert before the first level's win screen";

    game::CanvasScript::Instance->OnCompleteScreenDone(false);
    PassTheLeaderboard();
    world.StepFixed(3);
    ASSERT_NE(game::LevelScript::Instance, nullptr);
    EXPECT_TRUE(game::GamePhase::Menu());
    EXPECT_EQ(game::GCM::Instance->earned, 0);
    EXPECT_EQ(game::GCM::Instance->coinBalance(), balanceBefore + earned);
}

// The kick's body slam rides on the victim; a boss's kick also flashes on its hips.
TEST_F(RunEndings, ABossKickFlashesOnTheVictimsHips) {
    StartUntouchedRun(0);
    game::GCM::Instance->bossMode = true;
    game::BonusScript* const bonus = game::BonusScript::Instance;
    ASSERT_TRUE(bonus != nullptr && bonus->finalRagdoll);
    game::PedestrianScript& victim = *bonus->finalRagdoll;
    ASSERT_TRUE(StepUntil([&] { return victim.dead; }, 90.0f));

    ASSERT_NE(game::FX::Instance, nullptr);
    engine::GameObject* const flash = game::FX::Instance->cfxrHitB.Get();
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_EQ(flash->transform().parent(), victim.hips.Get());
    engine::GameObject* const slam = game::FX::Instance->bodySlam.LastPlayed();
    ASSERT_NE(slam, nullptr);
    EXPECT_TRUE(slam->transform().IsChildOf(victim.transform()));
}

// From the second level on the win screen waits behind the "AfterEnding" interstitial.
TEST_F(RunEndings, TheWinScreenComesBehindAnInterstitialFromTheSecondLevel) {
    RecordAdverts();
    StartUntouchedRun(1);
    ASSERT_TRUE(StepUntil([] { return game::GamePhase::Complete(); }, 150.0f));
    EXPECT_NE(std::find(placements.begin(), placements.end(), "AfterEnding"), placements.end());
}

// A watched revive rebuilds only the player, where it fell, and the same street goes on.
TEST_F(RunEndings, AWatchedReviveRebuildsThePlayerWhereItFell) {
    RecordAdverts();
    StartUntouchedRun(2);
    world.StepFixed(5 * FRAMES_PER_SECOND);
    game::PlayerScript* const fallen = game::PlayerScript::Instance;
    const glm::vec3 fellAt = fallen->transform().position();
    const float finishZ = game::LevelScript::Instance->finishZ;
    ASSERT_TRUE(game::PlayerScript::actions.die);
    game::PlayerScript::actions.die(*fallen, false);

    engine::GameObject& offer = Find("ReviveOverlay/Revive/Offer");
    // The button grows in before it can be hit.
    ASSERT_TRUE(StepUntil(
        [&] { return offer.activeInHierarchy() && offer.transform().localScale().x > 0.9f; },
        3.0f));
    Tap(CentreOf(offer));
    world.StepFixed(2);

    ASSERT_EQ(placements, std::vector<std::string>{"Revive"});
    game::PlayerScript* const revived = game::PlayerScript::Instance;
    ASSERT_NE(revived, nullptr);
    EXPECT_NE(revived, fallen);
    EXPECT_FALSE(revived->dead);
    EXPECT_NEAR(revived->transform().position().z, fellAt.z, 0.5f);
    EXPECT_FLOAT_EQ(game::LevelScript::Instance->finishZ, finishZ);
    EXPECT_FALSE(game::GamePhase::Fail());

    Tap(EMPTY_SCREEN);
    world.StepFixed(FRAMES_PER_SECOND);
    EXPECT_TRUE(game::GCM::Playing);
    EXPECT_GT(PlayerZ(), fellAt.z + 1.0f);
}

// The video gone by the time the revive is pressed (its countdown stops at the press): the
// level ends as after a refused video instead of leaving the dead player on the street.
TEST_F(RunEndings, ARevivePressedWithNoVideoLeftEndsTheLevel) {
    RecordAdverts();
    StartUntouchedRun(2);
    world.StepFixed(5 * FRAMES_PER_SECOND);
    game::PlayerScript::actions.die(*game::PlayerScript::Instance, false);
    engine::GameObject& offer = Find("ReviveOverlay/Revive/Offer");
    ASSERT_TRUE(StepUntil(
        [&] { return offer.activeInHierarchy() && offer.transform().localScale().x > 0.9f; },
        3.0f));
    game::KelvariSettings noVideos;
    noVideos.dataDirectory = folder.path();
    noVideos.adsMode = game::AdsMode::None;
    game::Kelvari::Initialize(noVideos);

    Tap(CentreOf(offer));

    // The main scene again: its menu, and a player standing at the start.
    EXPECT_TRUE(StepUntil([] { return game::GamePhase::Menu(); }, 2.0f)) << "the level went on";
    EXPECT_TRUE(placements.empty());
    EXPECT_FALSE(game::GCM::Playing);
    world.StepFixed(2);
    ASSERT_NE(game::PlayerScript::Instance, nullptr);
    EXPECT_FALSE(game::PlayerScript::Instance->dead);
}

} // namespace
} // namespace screens_test
