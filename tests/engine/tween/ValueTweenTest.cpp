/*
 * Tests tweens on plain values that are read and written through a pair of lambdas, with no scene
 * object involved. A test creates the tween, sets ease, delay, loops and callbacks in a chain,
 * steps the world and checks the local variable the setter writes to. It covers where values stand
 * at given times, how loops, pausing and the time scale change that, and which callbacks each way
 * of stopping fires. Since the lambdas capture locals by reference, tables of cases finish or stop
 * each tween before its variable goes out of scope.
 */
#include "TweenTestFixture.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Time;
using engine::Tween::To;

struct MidpointCase {
    Ease ease;
    float expected;
};

TEST_F(TweenTest, ValueAtTheMiddleOfItsDurationFollowsTheEase) {
    // The target is 10, so each value is ten times the ease at 0.5: InQuad gives 0.25 and OutCubic
    // 0.875.
    const MidpointCase cases[] = {
        {Ease::Linear, 5.0f}, {Ease::InQuad, 2.5f}, {Ease::OutCubic, 8.75f}};
    for (const MidpointCase& each : cases) {
        float value = 0.0f;
        To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
            ->SetEase(each.ease);
        Seconds(0.5f);
        EXPECT_NEAR(value, each.expected, 1e-4f) << static_cast<int>(each.ease);
        // Besides checking the end, this lets the tween finish while the variable it writes to
        // still exists.
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(value, 10.0f);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCustomCurvesReplaceIt) {
    float eased = 0.0f;
    float custom = 0.0f;
    To<float>([&] { return eased; }, [&](float v) { eased = v; }, 1.0f, 1.0f);
    // The custom curve is a step, which no built-in ease would match: still 0 at a quarter of the
    // time and 1 at three quarters.
    To<float>([&] { return custom; }, [&](float v) { custom = v; }, 1.0f, 1.0f)
        ->SetEase([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
    Seconds(0.25f);
    // OutQuad at 0.25 is 1 - 0.75 × 0.75 = 0.4375.
    EXPECT_NEAR(eased, 0.4375f, 1e-4f);
    EXPECT_FLOAT_EQ(custom, 0.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(custom, 1.0f);
}

TEST_F(TweenTest, EveryValueKindReachesItsEnd) {
    glm::vec2 flat(0.0f);
    glm::vec4 colour(1.0f, 1.0f, 1.0f, 1.0f);
    glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    To<glm::vec2>([&] { return flat; }, [&](glm::vec2 v) { flat = v; }, {4.0f, -2.0f}, 0.5f)
        ->SetEase(Ease::Linear);
    To<glm::vec4>([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, {1, 0, 0, 0}, 0.5f)
        ->SetEase(Ease::Linear);
    To<glm::quat>([&] { return turn; }, [&](glm::quat v) { turn = v; }, quarter, 0.5f)
        ->SetEase(Ease::Linear);
    Seconds(0.25f);
    EXPECT_NEAR(flat.x, 2.0f, 1e-4f);
    EXPECT_NEAR(colour.w, 0.5f, 1e-4f);
    // Half of the quarter turn is 45 degrees. Blending has to keep the quaternion a rotation for
    // the angle to come out right.
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 45.0f, 1e-2f);
    Seconds(0.25f);
    // Vectors must land on the target itself, without rounding left over from the blend.
    EXPECT_EQ(flat, glm::vec2(4.0f, -2.0f));
    EXPECT_EQ(colour, glm::vec4(1, 0, 0, 0));
    EXPECT_NEAR(glm::dot(turn, quarter), 1.0f, 1e-6f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    float value = 0.0f;
    bool started = false;
    To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetDelay(0.5f)
        ->OnStart([&] { started = true; });
    Seconds(0.25f);
    EXPECT_FALSE(started);
    // Changed during the delay, so a start value read when the tween was created would be out of
    // date. With 4 read at 0.5 s, the tween is half way to 10 at 1 s, which is 7.
    value = 4.0f;
    Seconds(0.75f);
    EXPECT_TRUE(started);
    EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    float value = 3.0f;
    To<float>([&] { return value; }, [&](float v) { value = v; }, 2.0f, 0.5f)->SetRelative();
    Seconds(0.5f);
    // The given 2 is added to the start of 3. Taken as a plain end it would give 2.
    EXPECT_FLOAT_EQ(value, 5.0f);
}

// The time is in seconds from the start of a tween that plays two loops of 1 s, so 3.0 lies well
// past its end.
struct LoopCase {
    LoopType type;
    float at;
    float expected;
};

TEST_F(TweenTest, LoopsRestartGoBackOrCarryOn) {
    // At 1.25 s the second loop is a quarter done. Yoyo is on its way back at 7.5, Restart has
    // begun again at 2.5, and Incremental goes on from 10 to 12.5. After the end they rest at 0,
    // 10 and 20.
    const LoopCase cases[] = {
        {LoopType::Yoyo, 0.5f, 5.0f},          {LoopType::Yoyo, 1.25f, 7.5f},
        {LoopType::Yoyo, 1.75f, 2.5f},         {LoopType::Yoyo, 3.0f, 0.0f},
        {LoopType::Restart, 1.25f, 2.5f},      {LoopType::Restart, 3.0f, 10.0f},
        {LoopType::Incremental, 1.25f, 12.5f}, {LoopType::Incremental, 3.0f, 20.0f},
    };
    for (const LoopCase& each : cases) {
        float value = 0.0f;
        const engine::TweenPtr tween =
            To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                ->SetEase(Ease::Linear)
                ->SetLoops(2, each.type);
        Seconds(each.at);
        EXPECT_NEAR(value, each.expected, 1e-3f)
            << "loop type " << static_cast<int>(each.type) << " at " << each.at;
        // Some cases end in the middle of a loop, so the tween is stopped here before the variable
        // it writes to is gone.
        tween->Kill();
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsSwingingAndCountsItsLoops) {
    float value = 0.0f;
    int steps = 0;
    bool completed = false;
    const engine::TweenPtr bounce =
        To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
            ->SetEase(Ease::Linear)
            ->SetLoops(-1, LoopType::Yoyo)
            ->OnLoopComplete([&] { ++steps; })
            ->OnComplete([&] { completed = true; });
    // This is 20.5 loops of half a second. Twenty are complete, and the next one runs forwards
    // again, so the value is at 0.5.
    Seconds(10.25f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_EQ(steps, 20);
    bounce->Complete();
    EXPECT_TRUE(bounce->isActive()) << "an endless tween has no end to complete to";
    EXPECT_FALSE(completed);
}

enum class Stop { Kill, KillCompleting, Complete, CompleteSilently };

// The value and the completion flag are what must hold after the stop. The kill callback is
// derived from the kind of stop in the test.
struct StopCase {
    Stop stop;
    float value;
    bool completeCalled;
};

TEST_F(TweenTest, KillLeavesTheValueWhileCompleteSendsItToTheEnd) {
    const StopCase cases[] = {
        {Stop::Kill, 5.0f, false},
        {Stop::KillCompleting, 10.0f, true},
        {Stop::Complete, 10.0f, true},
        {Stop::CompleteSilently, 10.0f, false},
    };
    for (const StopCase& each : cases) {
        float value = 0.0f;
        bool completeCalled = false;
        bool killCalled = false;
        const engine::TweenPtr tween =
            To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                ->SetEase(Ease::Linear)
                ->OnComplete([&] { completeCalled = true; })
                ->OnKill([&] { killCalled = true; });
        Seconds(0.5f);
        switch (each.stop) {
        case Stop::Kill:
            tween->Kill();
            break;
        case Stop::KillCompleting:
            tween->Kill(true);
            break;
        case Stop::Complete:
            tween->Complete();
            break;
        case Stop::CompleteSilently:
            tween->Complete(false);
            break;
        }
        // A tween still running would use this time to reach 10, so a value of 5 shows that Kill
        // really stopped it.
        Seconds(1.0f);
        const int stop = static_cast<int>(each.stop);
        EXPECT_NEAR(value, each.value, 1e-3f) << stop;
        EXPECT_EQ(completeCalled, each.completeCalled) << stop;
        EXPECT_FALSE(tween->isActive()) << stop;
        // Completing normally also ends in the kill callback. Only the silent form fires neither
        // of the two.
        EXPECT_EQ(killCalled, each.stop != Stop::CompleteSilently) << stop;
    }
}

TEST_F(TweenTest, GameTimeTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    float game = 0.0f;
    float unscaled = 0.0f;
    To<float>([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetIgnoreTimeScale();
    Time::SetTimeScale(0.5f);
    // At half speed one second of frames is half a second of game time, so the scaled tween is
    // half way when the unscaled one is done.
    Seconds(1.0f);
    EXPECT_NEAR(game, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, DelayedCallIgnoringTheTimeScaleFiresWhileTimeStandsStill) {
    int unscaledCalls = 0;
    int gameCalls = 0;
    // Ignoring the time scale is the default for a delayed call. The false in the next call makes
    // it wait in game time instead.
    engine::Tween::DelayedCall(0.5f, [&] { ++unscaledCalls; });
    engine::Tween::DelayedCall(
        0.5f, [&] { ++gameCalls; }, false);
    Time::SetTimeScale(0.0f);
    Seconds(0.4f);
    EXPECT_EQ(unscaledCalls, 0);
    // The unscaled call falls due at 0.5 s, between the checks at 0.4 and 0.6 s. No game time
    // passes while the scale is 0.
    Seconds(0.2f);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(gameCalls, 0);
    Time::SetTimeScale(1.0f);
    // The game time call still has its full 0.5 s to wait when the scale returns to 1, which fits
    // into this second.
    Seconds(1.0f);
    EXPECT_EQ(unscaledCalls, 1) << "a delayed call fires once";
    EXPECT_EQ(gameCalls, 1);
}

TEST_F(TweenTest, PausedTweenHoldsItsValueUntilPlayedAgain) {
    float value = 0.0f;
    const engine::TweenPtr tween =
        To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
            ->SetEase(Ease::Linear);
    Seconds(0.25f);
    tween->Pause();
    // The half second on hold is not made up later: after playing for another quarter the value is
    // 0.5, not 1.
    Seconds(0.5f);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    tween->Play();
    Seconds(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, TweenMadeInACallbackStartsOnTheNextFrame) {
    float second = 0.0f;
    engine::Tween::DelayedCall(0.1f, [&] {
        To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f)
            ->SetEase(Ease::Linear);
    });
    // Six frames bring the call due. The new tween must not advance in the frame that made it, so
    // 30 more frames take it exactly half way.
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(second, 0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(second, 0.5f, 1e-4f);
}

TEST_F(TweenTest, BadDurationsAndLoopCountsPlaySafely) {
    float instant = 0.0f;
    float broken = 0.0f;
    // A duration of zero with endless loops would have no natural end, and NaN fails every
    // comparison with the elapsed time. Both tweens have to jump to their end value in one frame
    // and leave the service, rather than hang or stay active.
    To<float>([&] { return instant; }, [&](float v) { instant = v; }, 3.0f, 0.0f)
        ->SetLoops(-1, LoopType::Restart);
    To<float>([&] { return broken; }, [&](float v) { broken = v; }, 3.0f, std::nanf(""))
        ->SetLoops(-7);
    world.StepFixed(1);
    EXPECT_FLOAT_EQ(instant, 3.0f);
    EXPECT_FLOAT_EQ(broken, 3.0f);
    EXPECT_EQ(engine::TweenService::Of(world).activeCount(), 0);
}

} // namespace
