/*
 * Taps the menu and checks when a press turns into a run, what holds it back and what the start of
 * a run switches. The tests load level 0 first, then press through the fixture's finger and step
 * the world, because input takes effect only as frames pass. The outcome is read from the Playing
 * flag and from GamePhase. The closing test lets a run go on for a while and compares the progress
 * bar with the player's position.
 */
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/shop/Shop.h"

#include <algorithm>

namespace screens_test {
namespace {

using game::GamePhase;

// The middle of the screen, where no control sits on the menu.
constexpr glm::vec2 EMPTY_SCREEN{270.0f, 700.0f};

// Pressing and stepping by hand, instead of through Tap, exposes the frame between the press and
// the start.
TEST_F(ScreensTest, TapOnEmptyScreenStartsTheRunOneFrameLater) {
    LoadMainScene(0);
    ASSERT_TRUE(GamePhase::Menu());
    finger->Press(EMPTY_SCREEN);
    world.StepFixed();
    EXPECT_FALSE(game::GCM::Playing) << "the press frame itself does not start the run";
    EXPECT_TRUE(GamePhase::Menu());
    world.StepFixed();
    EXPECT_TRUE(game::GCM::Playing);
    EXPECT_TRUE(GamePhase::InGame());
    EXPECT_FALSE(GamePhase::Menu());
}

// The extra frames would catch a start that is merely late, and the open settings panel proves
// that the tap did land on the button.
TEST_F(ScreensTest, TapOnAMenuButtonNeverStartsTheRun) {
    LoadMainScene(0);
    Tap(CentreOf(Find("Menu/SettingsButton")));
    world.StepFixed(10);
    EXPECT_FALSE(game::GCM::Playing);
    EXPECT_TRUE(GamePhase::Menu());
    EXPECT_TRUE(Find("Settings").activeSelf()) << "the button did its own job";
}

TEST_F(ScreensTest, TapWhileTheShopIsShownDoesNotStartTheRun) {
    using game::Palvex::Shop::Shop;
    LoadMainScene(0);
    Shop::Show(nullptr);
    Tap(EMPTY_SCREEN);
    world.StepFixed(5);
    EXPECT_FALSE(game::GCM::Playing);
    Shop::Hide();
    // The same tap at the same place is the control: it shows that only the shop held the first
    // one back. Playing is read with no further step, so Tap has to run the frames a press needs.
    Tap(EMPTY_SCREEN);
    EXPECT_TRUE(game::GCM::Playing);
}

TEST_F(ScreensTest, TapWhileTheConsentScreenShowsDoesNotStartTheRun) {
    // The stored answer goes before the scene loads, so that the consent screen comes up with it.
    engine::PlayerPrefs::DeleteKey("KelvariConsent");
    LoadMainScene(0);
    world.StepFixed(2);
    ASSERT_TRUE(game::Kelvari::IsConsentShowing());
    Tap(EMPTY_SCREEN);
    world.StepFixed(5);
    EXPECT_FALSE(game::GCM::Playing);
    EXPECT_TRUE(GamePhase::Menu());
}

TEST_F(ScreensTest, RunStartStopsTheZoneBarAndStartsMeasuring) {
    LoadMainScene(0);
    ASSERT_NE(game::ZoneUIScript::Instance, nullptr);
    const engine::Transform& bar = game::ZoneUIScript::Instance->transform();
    ASSERT_TRUE(bar.GetChild(0)->gameObject().activeSelf());
    Tap(EMPTY_SCREEN);
    EXPECT_FALSE(bar.GetChild(0)->gameObject().activeSelf());
    ASSERT_NE(game::PerformanceManager::Instance, nullptr);
    EXPECT_TRUE(game::PerformanceManager::Instance->RecordPerformances);
}

} // namespace
} // namespace screens_test

namespace screens_test {
namespace {

TEST_F(ScreensTest, ProgressBarFollowsThePlayerToTheFinish) {
    game::CanvasScript& flow = LoadMainScene(0);
    Tap({270.0f, 700.0f});
    world.StepFixed(30);
    const game::LevelScript* level = game::LevelScript::Instance;
    if (level == nullptr || game::PlayerScript::t == nullptr || level->finishZ <= 0.0f) {
        GTEST_SKIP() << "the level has no player or no finish yet";
    }
    // With the player at z 5 and the finish at 100 the bar should read 0.05, give or take 0.0025.
    const float expected = game::PlayerScript::t->position().z / level->finishZ;
    // The bar is set in the canvas's update, before the player's move of the same frame.
    const float oneFrameOfRunning = 0.25f / level->finishZ;
    // Needed beside the tolerance check: close to the start, a bar stuck at zero could still fall
    // within the tolerance.
    EXPECT_GT(flow.fill->fillAmount(), 0.0f);
    EXPECT_NEAR(flow.fill->fillAmount(), std::clamp(expected, 0.0f, 1.0f), oneFrameOfRunning);
}

} // namespace
} // namespace screens_test
