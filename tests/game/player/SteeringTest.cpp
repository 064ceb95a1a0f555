/*
 * Drives the running player with scripted touches and checks steering, speed, animation and hooks.
 * A test schedules presses and slides at script frames counted from framesPlayed, steps the world
 * and reads the position or lean. Touches are given as fractions of the screen's width, and
 * dragging across the full width is worth 13.5 units of street. The static state that tests change
 * is put back by the fixture's TearDown or, for the canvas, by the test itself.
 */
#include "PlayerRunFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/core/CanvasScript.h"

#include <cmath>

namespace {

using player_test::PlayerRunFixture;

TEST_F(PlayerRunFixture, StreetWidthSetsTheLimitsHalfAUnitFromEachEdge) {
    // Half of the 9 wide street is 4.5, less the half unit kept free at the edge.
    EXPECT_FLOAT_EQ(player->restraint[0], -4.0f);
    EXPECT_FLOAT_EQ(player->restraint[1], 4.0f);
}

TEST_F(PlayerRunFixture, DragBeyondTheEdgeHoldsTheLimitAndDraggingBackMovesAtOnce) {
    // From the middle to the right edge is 6.75 units of drag: well past the limit of 4.
    const int start = script->framesPlayed();
    script->PressAtFrame(start, AtWidth(0.5f)).SlideAtFrames(start, start + 10, AtWidth(1.0f));
    Frames(80);
    EXPECT_NEAR(X(), player->restraint[1], 1e-3f);

    // A tenth of a screen back: without re-anchoring the overshoot would swallow it.
    script->MoveAtFrame(start + 81, AtWidth(0.9f));
    Frames(2);
    // The drag overshot the limit by 2.75 units and comes back by only 1.35. Measured from the
    // first touch it would still ask for 5.4 and the player would stay at 4. Anchored again at the
    // limit, it heads for 4 - 1.35 = 2.65.
    EXPECT_LT(X(), player->restraint[1] - 0.2f);
    Frames(60);
    EXPECT_NEAR(X(), player->restraint[1] - 0.1f * 13.5f, 0.05f);
}

TEST_F(PlayerRunFixture, DragPlacesTheCharacterInProportionToTheFingersTravel) {
    const int start = script->framesPlayed();
    script->PressAtFrame(start, AtWidth(0.5f)).SlideAtFrames(start, start + 5, AtWidth(0.3f));
    Frames(90);
    // Leaning moves a little along the turned forward too, so it settles close, not exact.
    EXPECT_NEAR(X(), -0.2f * 13.5f, 0.05f);
    EXPECT_TRUE(player->holding);
}

struct LeanCase {
    const char* name;
    float toFraction;
    // Multiplied into the yaw, so one comparison serves both directions: right is positive, left
    // negative.
    float sign;
};

class LeanFollowsDrag : public PlayerRunFixture, public ::testing::WithParamInterface<LeanCase> {};

TEST_P(LeanFollowsDrag, LeansIntoTheTurnWithinSixtyDegreesAndStraightensAfterRelease) {
    const LeanCase lean = GetParam();
    const int start = script->framesPlayed();
    script->PressAtFrame(start, AtWidth(0.5f))
        .SlideAtFrames(start, start + 3, AtWidth(lean.toFraction))
        .ReleaseAtFrame(start + 6);
    // Stops just before the release at start + 6, so the lean is read while the finger is still
    // down.
    Frames(6);
    EXPECT_GT(Yaw() * lean.sign, 10.0f);
    EXPECT_LE(std::abs(Yaw()), 60.0f + 1e-3f);
    Frames(80);
    EXPECT_FALSE(player->holding);
    EXPECT_NEAR(Yaw(), 0.0f, 0.5f);
    EXPECT_NEAR(player->turnAngle, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Directions, LeanFollowsDrag,
                         ::testing::Values(LeanCase{"Right", 0.6f, 1.0f},
                                           LeanCase{"Left", 0.4f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FrameRateCase {
    int framesPerSecond;
    // The step factor that goes with the rate, 60 / framesPerSecond: 2 at 30 frames, 0.5 at 120.
    float sfm;
};

class SameDistanceAtAnyFrameRate : public PlayerRunFixture,
                                   public ::testing::WithParamInterface<FrameRateCase> {};

TEST_P(SameDistanceAtAnyFrameRate, CoversWhatSixtyFramesASecondCovers) {
    const auto runTwoSeconds = [this](const int framesPerSecond, const float sfm) {
        // Position and smoothed speed go back to zero so that both runs have the same start-up
        // phase. The number of frames follows the rate, which keeps the run at two seconds.
        player->transform().SetPosition(glm::vec3(0.0f));
        player->varSpeed = 0.0f;
        engine::Time::SetTargetFrameRate(framesPerSecond);
        game::GCM::sfm = sfm;
        Frames(2 * framesPerSecond);
        return player->transform().position().z;
    };
    const float atSixty = runTwoSeconds(60, 1.0f);
    const FrameRateCase rate = GetParam();
    const float atRate = runTwoSeconds(rate.framesPerSecond, rate.sfm);
    // Nine units a second once the start's smoothing is past.
    EXPECT_GT(atSixty, 2.0f * 9.0f - 2.0f);
    EXPECT_NEAR(atRate, atSixty, 0.02f * atSixty);
}

INSTANTIATE_TEST_SUITE_P(Rates, SameDistanceAtAnyFrameRate,
                         ::testing::Values(FrameRateCase{30, 2.0f}, FrameRateCase{120, 0.5f}));

TEST_F(PlayerRunFixture, NothingMovesWhileNotPlayingOrDead) {
    const float startZ = player->transform().position().z;
    // The two conditions are tried one at a time: first not playing while alive, then playing
    // while dead. No frame is stepped between the two flag changes, so the start position holds
    // for both.
    game::GCM::Playing = false;
    Frames(30);
    EXPECT_FLOAT_EQ(player->transform().position().z, startZ);
    game::GCM::Playing = true;
    player->dead = true;
    Frames(30);
    EXPECT_FLOAT_EQ(player->transform().position().z, startZ);
}

struct VelCase {
    float forwardSpeed;
    float vel;
};

TEST(RunAnimVelocity, IdleRunOrFastRunBySpeed) {
    const float base = 0.15f;
    // The values sit close on either side of the two switches for a base of 0.15: idle ends
    // between 0.024 and 0.026, and the fast run begins between 0.159 and 0.161.
    const VelCase cases[] = {
        {0.0f, 0.0f},   {0.024f, 0.0f},  {0.026f, 2.0f}, {0.15f, 2.0f},
        {0.159f, 2.0f}, {0.161f, 10.0f}, {0.3f, 10.0f},
    };
    for (const VelCase& c : cases) {
        SCOPED_TRACE(c.forwardSpeed);
        EXPECT_FLOAT_EQ(game::PlayerScript::RunAnimVelocity(c.forwardSpeed, base), c.vel);
    }
}

TEST_F(PlayerRunFixture, AnimatorRunsFastOnceABoostRaisesTheSpeed) {
    Frames(60);
    EXPECT_FLOAT_EQ(player->anim->GetFloat("vel"), 2.0f);
    player->SetExtraSpeedNormalized(0.3f);
    EXPECT_FLOAT_EQ(player->realExtraSpeed, 0.3f * player->speed);
    Frames(30);
    EXPECT_FLOAT_EQ(player->anim->GetFloat("vel"), 10.0f);
    // Clamped to 1, so a boost can at most add the player's own speed once more.
    player->SetExtraSpeedNormalized(4.0f);
    EXPECT_FLOAT_EQ(player->extraSpeedNormalized(), 1.0f);
}

TEST_F(PlayerRunFixture, ResetInputPositionReanchorsSoAResumedDragDoesNotJump) {
    const int start = script->framesPlayed();
    script->PressAtFrame(start, AtWidth(0.5f)).SlideAtFrames(start, start + 5, AtWidth(0.7f));
    Frames(60);
    const float before = X();
    // The finger stays where it is while the player is put back in the middle.
    player->transform().SetPosition({0.0f, 0.0f, player->transform().position().z});
    player->ResetInputPosition();
    // startMouse is a fraction of the screen, while m_LastestMousePosition below is in pixels: 0.7
    // * 540 = 378.
    EXPECT_NEAR(player->startMouse.x, 0.7f, 1e-4f);
    EXPECT_FLOAT_EQ(player->startX, 0.0f);
    EXPECT_FLOAT_EQ(player->m_LastestMousePosition.x, 0.7f * player_test::SCREEN_WIDTH);
    Frames(30);
    EXPECT_GT(before, 2.0f);
    // Without the new anchor the resting finger would still ask for 0.2 * 13.5 = 2.7 units and
    // pull the player back there.
    EXPECT_NEAR(X(), 0.0f, 0.05f);
}

TEST_F(PlayerRunFixture, FireGaugeDrainsOutsideFeverAndIsClamped) {
    engine::GameObject* screen = world.CreateGameObject("Canvas");
    screen->SetActive(false);
    auto* canvas = screen->AddComponent<game::CanvasScript>();
    canvas->fireFill = world.CreateGameObject("Fire")->AddComponent<engine::Image>();
    game::CanvasScript::Instance = canvas;
    player->SetFire(1.5f);
    EXPECT_FLOAT_EQ(player->fire(), 1.0f);
    Frames(100);
    // A hundred frames at 0.0015 each take 0.15, leaving 0.85. The ten frames under fever below
    // must not change that.
    EXPECT_NEAR(player->fire(), 1.0f - 100 * 0.0015f, 1e-4f);
    EXPECT_FLOAT_EQ(canvas->fireFill->fillAmount(), player->fire());
    player->onFever = true;
    Frames(10);
    EXPECT_NEAR(player->fire(), 1.0f - 100 * 0.0015f, 1e-4f);
    // The canvas dies with this test's world and TearDown does not clear this pointer, so it would
    // dangle in the next test.
    game::CanvasScript::Instance = nullptr;
}

TEST_F(PlayerRunFixture, CrossingTheFinishCallsTheFinishHookAndSlapScanSkipsJumps) {
    int crossings = 0;
    int scans = 0;
    level->finishZ = 3.0f;
    // The hooks hold references to this test's local counters. TearDown empties them before
    // another test can step a world.
    game::PlayerScript::hooks.crossedLine = [&crossings] { ++crossings; };
    game::PlayerScript::hooks.slapScan = [&scans] { ++scans; };
    // Ten frames at about nine units a second cover 1.5 units at most, short of the finish at 3.
    // The scan runs once per frame.
    Frames(10);
    EXPECT_EQ(crossings, 0);
    EXPECT_EQ(scans, 10);
    player->jumping = true;
    Frames(60);
    EXPECT_EQ(scans, 10);
    EXPECT_GT(crossings, 0);
}

} // namespace
