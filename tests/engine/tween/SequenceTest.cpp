/*
 * Plays sequences of linear float tweens in a stepped world and compares the floats and callback
 * logs with the timeline worked out by hand. Each test builds a sequence through chained calls,
 * steps the fixture's world by some seconds and then reads the locals that the tweens write to.
 * Times in consecutive Seconds calls add up, so every check depends on the steps before it. Linear
 * easing keeps the expected values simple fractions.
 */
#include "TweenTestFixture.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween::To;

// Both lambdas hold a reference to the caller's float, so it has to outlive the playing tween. The
// start is not passed in: the tween gets it through the getter, which lets a later tween on the
// same float carry on from where an earlier one stopped.
engine::TweenPtr Linear(float& value, float to, float duration) {
    return To<float>([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
        ->SetEase(Ease::Linear);
}

TEST_F(TweenTest, AppendedTweensPlayOneAfterAnotherAndJoinedOnesTogether) {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    engine::Tween::Sequence()
        ->Append(Linear(x, 1.0f, 1.0f))
        ->AppendInterval(0.5f)
        ->Append(Linear(x, 3.0f, 1.0f))
        ->Join(Linear(y, 2.0f, 0.5f))
        ->Insert(0.25f, Linear(z, 1.0f, 0.5f));
    // On the timeline x moves from 0 to 1 s, rests until 1.5 s and moves again until 2.5 s, y runs
    // from 1.5 to 2 s and z from 0.25 to 0.75 s. At 0.5 s both x and z are half way.
    Seconds(0.5f);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_NEAR(z, 0.5f, 1e-4f);
    // The clock now reads 1.4 s, just before the interval ends.
    Seconds(0.9f);
    EXPECT_NEAR(x, 1.0f, 1e-4f) << "the interval holds the first move's end";
    EXPECT_FLOAT_EQ(y, 0.0f) << "a joined tween waits for the tween it joins";
    // At 2 s x is half way from 1 to 3, and the shorter y tween has just finished.
    Seconds(0.6f);
    EXPECT_NEAR(x, 2.0f, 1e-4f) << "the second move starts from where the first ended";
    EXPECT_NEAR(y, 2.0f, 1e-4f);
}

TEST_F(TweenTest, DelayOfAnAddedTweenShiftsItInTheSequence) {
    float x = 0.0f;
    const engine::SequencePtr sequence =
        engine::Tween::Sequence()->Append(Linear(x, 1.0f, 1.0f)->SetDelay(0.5f));
    // The delay counts towards the length: 0.5 s of waiting plus 1 s of movement.
    EXPECT_FLOAT_EQ(sequence->duration(), 1.5f);
    Seconds(1.0f);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
}

enum class Play { FrameByFrame, CompletedAtOnce };

// Completing at once has to run the same callbacks in the same order as normal play. The halfway
// callback is added after the move but fires in the middle of it, because its time decides. At 1 s
// the move's own completion comes before the callback appended behind it.
TEST_F(TweenTest, SequenceCallbacksFireInTimelineOrder) {
    for (const Play play : {Play::FrameByFrame, Play::CompletedAtOnce}) {
        std::vector<std::string> calls;
        float x = 0.0f;
        const engine::SequencePtr sequence =
            engine::Tween::Sequence()
                ->AppendCallback([&] { calls.push_back("first"); })
                ->Append(Linear(x, 1.0f, 1.0f)->OnComplete([&] { calls.push_back("moved"); }))
                ->InsertCallback(0.5f, [&] { calls.push_back("halfway"); })
                ->AppendCallback([&] { calls.push_back("last"); });
        sequence->OnStart([&] { calls.push_back("start"); })->OnComplete([&] {
            calls.push_back("done");
        });
        if (play == Play::FrameByFrame) {
            Seconds(2.0f);
        } else {
            sequence->Complete();
        }
        EXPECT_EQ(calls,
                  (std::vector<std::string>{"start", "first", "halfway", "moved", "last", "done"}))
            << "played " << (play == Play::FrameByFrame ? "frame by frame" : "at once");
        EXPECT_FLOAT_EQ(x, 1.0f);
    }
}

TEST_F(TweenTest, RestartingSequenceReplaysItsCallbacksAndValuesEveryLoop) {
    int ticks = 0;
    float x = 0.0f;
    engine::Tween::Sequence()
        ->AppendCallback([&] { ++ticks; })
        ->Append(Linear(x, 1.0f, 1.0f))
        ->SetLoops(3, LoopType::Restart);
    // The second loop is a quarter done, so its callback has fired again and x has started over
    // from 0.
    Seconds(1.25f);
    EXPECT_EQ(ticks, 2);
    EXPECT_NEAR(x, 0.25f, 1e-4f);
    // After 3.25 s the three loops are over, and the extra quarter second must not start a fourth.
    Seconds(2.0f);
    EXPECT_EQ(ticks, 3);
    EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST_F(TweenTest, YoyoSequencePlaysItsTimelineBackwards) {
    float x = 0.0f;
    float y = 0.0f;
    engine::Tween::Sequence()
        ->Append(Linear(x, 1.0f, 1.0f))
        ->Append(Linear(y, 1.0f, 1.0f))
        ->SetLoops(2, LoopType::Yoyo);
    // One pass lasts 2 s, so at 2.5 s the timeline has run back to 1.5 s: y is half undone and x
    // has not begun to return.
    Seconds(2.5f);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    // At 3.5 s the timeline is back at 0.5 s, inside the move of x.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(x, 0.0f);
}

TEST_F(TweenTest, ATweenJoinsOnlyOneSequenceAndOnlyBeforeItPlays) {
    float x = 0.0f;
    float y = 0.0f;
    const engine::TweenPtr move = Linear(x, 1.0f, 1.0f);
    const engine::SequencePtr owner = engine::Tween::Sequence()->Append(move);
    // The second sequence refuses the tween that already has an owner, and so stays empty with a
    // length of 0.
    const engine::SequencePtr other = engine::Tween::Sequence()->Append(move);
    EXPECT_FLOAT_EQ(other->duration(), 0.0f);
    Seconds(0.5f);
    const engine::TweenPtr late = Linear(y, 5.0f, 1.0f);
    // By now the owner has played for half a second, so it takes no more tweens and keeps its
    // length of 1 s.
    owner->Append(late);
    EXPECT_FLOAT_EQ(owner->duration(), 1.0f);
    EXPECT_FALSE(late->isNested()) << "a refused tween plays on its own";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_NEAR(y, 2.5f, 1e-4f);
}

TEST_F(TweenTest, KillingASequenceStopsItsTweensWhereTheyAre) {
    float x = 0.0f;
    bool called = false;
    const engine::SequencePtr sequence =
        engine::Tween::Sequence()->Append(Linear(x, 1.0f, 1.0f))->AppendCallback([&] {
            called = true;
        });
    Seconds(0.5f);
    sequence->Kill();
    // Long enough to pass the end at 1 s, where the callback would have fired had the sequence
    // gone on.
    Seconds(1.0f);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_FALSE(called);
}

} // namespace
