/*
 * Pins down where the animators' step falls within a world frame and which animators take part in
 * it. The tests put fixture characters into a world, advance it by whole frames with StepFixed and
 * read state info back afterwards. A probe component samples the hand layer from inside the frame,
 * because the order of Update, routines, animation and LateUpdate cannot be seen from outside.
 */
#include "TestCharacter.h"
#include "engine/anim/AnimationService.h"
#include "engine/time/Time.h"

#include <string>
#include <vector>

namespace anim_test {
namespace {

using engine::Animator;

constexpr int HAND_LAYER = 1;

// Sets the trigger from Update or from a routine and looks at the hand layer in LateUpdate.
struct SlapProbe : engine::Component {
    Animator* animator = nullptr;
    bool fromRoutine = false;
    bool slapped = false;
    std::vector<std::string> seenInLateUpdate;

    void Update() override {
        if (slapped) {
            return;
        }
        slapped = true;
        if (fromRoutine) {
            StartRoutine(SlapLater());
        } else {
            animator->SetTrigger("hookL");
        }
    }
    engine::Routine SlapLater() {
        co_await engine::NextFrame();
        animator->SetTrigger("hookL");
    }
    void LateUpdate() override {
        // The blend from Empty into hookL lasts 0.05 s, about three frames, and during it hookL is
        // the next state, not yet the current one.
        const bool hooking = animator->GetCurrentAnimatorStateInfo(HAND_LAYER).IsName("hookL") ||
                             animator->GetNextAnimatorStateInfo(HAND_LAYER).IsName("hookL");
        seenInLateUpdate.push_back(hooking ? "hookL" : "-");
    }
};

using AnimationFrame = AnimatorFixture;

// A trigger set in Update must show in the same frame's LateUpdate. The routine starts in frame
// one but resumes in frame two, so its first entry is "-".
TEST_F(AnimationFrame, AnimatorStepsAfterUpdateAndRoutinesAndBeforeLateUpdate) {
    for (const bool fromRoutine : {false, true}) {
        Animator& animator = MakeCharacter(runner.controller);
        auto* probe = animator.gameObject().AddComponent<SlapProbe>();
        probe->animator = &animator;
        probe->fromRoutine = fromRoutine;
        world.StepFixed(3);
        const std::vector<std::string> expected =
            fromRoutine ? std::vector<std::string>{"-", "hookL", "hookL"}
                        : std::vector<std::string>{"hookL", "hookL", "hookL"};
        EXPECT_EQ(probe->seenInLateUpdate, expected) << (fromRoutine ? "routine" : "update");
    }
}

TEST_F(AnimationFrame, DisabledOrInactiveAnimatorsStandStill) {
    Animator& disabled = MakeCharacter(runner.controller);
    Animator& hidden = MakeCharacter(runner.controller);
    Animator& destroyed = MakeCharacter(runner.controller);
    Animator& running = MakeCharacter(runner.controller);
    world.StepFixed(2);
    disabled.SetEnabled(false);
    hidden.gameObject().SetActive(false);
    world.Destroy(&destroyed.gameObject());
    const float before = disabled.GetCurrentAnimatorStateInfo(0).normalizedTime;
    world.StepFixed(10);

    EXPECT_FLOAT_EQ(disabled.GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    // Both characters ran the same two frames from the same controller, so the disabled one's time
    // serves for the hidden one too.
    EXPECT_FLOAT_EQ(hidden.GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    EXPECT_GT(running.GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    // Just `running` is left: disabled, inactive and destroyed animators no longer count.
    EXPECT_EQ(world.GetService<engine::AnimationService>().animatorCount(), 1u);

    disabled.SetEnabled(true);
    world.StepFixed(1);
    EXPECT_GT(disabled.GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

TEST_F(AnimationFrame, AnEventHandlerMayDisableAnimatorsMidFrame) {
    using namespace engine;
    auto clip = std::make_shared<AnimationClip>("tick", 0.1f, true);
    clip->AddEvent(0.5f, "tick");
    auto controller = std::make_shared<AnimatorController>("ticks");
    controller->AddState(controller->AddLayer("Base"),
                         {.name = "Tick", .motion = controller->ClipMotion("Tick", clip)});
    Animator& first = MakeCharacter(controller);
    Animator& second = MakeCharacter(controller);
    Animator& third = MakeCharacter(controller);
    // The event sits at half of a 0.1 s clip, so it fires within the six frames below. The handler
    // runs inside StepFixed and takes out two animators, its own included, while `third` must keep
    // advancing.
    first.AddEventHandler([&](const FiredAnimationEvent&) {
        second.SetEnabled(false);
        first.gameObject().SetActive(false);
    });
    world.StepFixed(6);
    const float thirdTime = third.GetCurrentAnimatorStateInfo(0).normalizedTime;
    world.StepFixed(3);

    EXPECT_FALSE(second.enabled());
    EXPECT_GT(third.GetCurrentAnimatorStateInfo(0).normalizedTime, thirdTime);
    EXPECT_EQ(world.GetService<engine::AnimationService>().animatorCount(), 1u);
}

TEST_F(AnimationFrame, GameTimeSlowsTheAnimatorUnlessItRunsOnRealTime) {
    Animator& game = MakeCharacter(runner.controller);
    Animator& real = MakeCharacter(runner.controller);
    real.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    engine::Time::SetTimeScale(0.5f);
    world.StepFixed(6);
    // The scale is set through a static call, not on the world, so without this it would carry
    // over into later tests.
    engine::Time::SetTimeScale(1.0f);

    const float idleLength = runner.idle->length();
    // Six frames at half scale are 0.05 s of game time, or 0.025 of the 2 s idle clip; on real
    // time they are 0.05 of it.
    EXPECT_NEAR(game.GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f * Frame() / idleLength,
                1e-5f);
    EXPECT_NEAR(real.GetCurrentAnimatorStateInfo(0).normalizedTime, 6.0f * Frame() / idleLength,
                1e-5f);
}

} // namespace
} // namespace anim_test
