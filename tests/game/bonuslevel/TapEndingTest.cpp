#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/finish/BonusScript.h"
#include "game/hud/InGameUIScript.h"
#include "game/screens/LiveLevel.h"

#include <gtest/gtest.h>

namespace tap_ending_test {
namespace {

class TapEnding : public screens_test::LiveLevel {
protected:
    static game::InGameUIScript& Ui() { return *game::InGameUIScript::Instance; }
    static game::PlayerScript& Player() { return *game::PlayerScript::Instance; }
    static float Fill() { return Ui().tapFill->fillAmount(); }

    void StartTapping() {
        OpenFromLoadingScene(0);
        StartRun();
        ASSERT_NE(game::InGameUIScript::Instance, nullptr);
        ASSERT_TRUE(game::PlayerScript::endHooks.startTapTapEnd);
        game::PlayerScript::endHooks.startTapTapEnd();
        world.StepFixed(2);
        ASSERT_TRUE(Ui().tapTapPlaying);
        ASSERT_TRUE(Ui().tapTapUI->activeInHierarchy());
    }
};

// Without taps the gauge stays empty and the boost keeps the slaps' share; a press fills it by
// 0.135, it drains 0.007 a frame, and a finger held down counts once.
TEST_F(TapEnding, GaugeFillsByPressesAndDrainsAndAHeldFingerCountsOnce) {
    StartTapping();
    const float slapShare = Player().extraSpeedNormalized();
    world.StepFixed(10);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_FLOAT_EQ(Player().extraSpeedNormalized(), slapShare);

    finger->Press(EMPTY_SCREEN);
    for (int frame = 0; frame < 3 && Fill() == 0.0f; ++frame) {
        world.StepFixed();
    }
    EXPECT_NEAR(Fill(), 0.135f - 0.007f, 1e-4f);
    world.StepFixed(9);
    EXPECT_NEAR(Fill(), 0.135f - 10 * 0.007f, 1e-4f) << "the held finger counted again";
    EXPECT_NEAR(Player().extraSpeedNormalized(), slapShare + (1.0f - Ui().tapSlapIncPct) * Fill(),
                1e-4f);
    finger->Release();
    world.StepFixed();

    // A second start while tapping changes nothing.
    const float before = Fill();
    game::PlayerScript::endHooks.startTapTapEnd();
    world.StepFixed();
    EXPECT_NEAR(Fill(), before - 0.007f, 1e-4f);
    Tap(EMPTY_SCREEN);
    Tap(EMPTY_SCREEN);
    EXPECT_NEAR(Fill(), before - 0.007f * 5 + 2 * 0.135f, 1e-4f);
}

// The kick ends the tapping: the instructions go at once, the overlay half a second later.
TEST_F(TapEnding, KickHidesTheInstructionsThenTheOverlay) {
    StartTapping();
    engine::Transform& overlay = Ui().tapTapUI->transform();
    game::PlayerScript::endHooks.stopTapTap();
    world.StepFixed(2);
    EXPECT_FALSE(Ui().tapTapPlaying);
    EXPECT_FALSE(overlay.GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(overlay.GetChild(2)->gameObject().activeSelf());
    EXPECT_TRUE(Ui().tapTapUI->activeSelf());
    world.StepFixed(FRAMES_PER_SECOND / 2);
    EXPECT_FALSE(Ui().tapTapUI->activeSelf());
}

// On the bonus run a slap adds the victims' share of the boost, scaled by the slaps' part of
// it when the tap ending supplies the rest.
TEST_F(TapEnding, BonusRunSlapRaisesTheBoostByTheSlapsShare) {
    for (const bool tapEnding : {true, false}) {
        SCOPED_TRACE(tapEnding);
        OpenFromLoadingScene(0);
        game::RemoteConfigsLoader::ABTestRemoteConfig.TapEnding = tapEnding;
        StartRun();
        Ui().tapSlapIncPct = 0.25f;
        game::PlayerScript& player = Player();
        player.onBonus = true;
        const float augment = game::BonusScript::Instance->augment;
        ASSERT_GT(augment, 0.0f);
        const float before = player.extraSpeedNormalized();
        player.StartSprint(0.0f);
        EXPECT_NEAR(player.extraSpeedNormalized() - before, augment * (tapEnding ? 0.25f : 1.0f),
                    1e-5f);
    }
}

} // namespace
} // namespace tap_ending_test
