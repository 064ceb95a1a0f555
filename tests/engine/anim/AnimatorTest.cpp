/*
 * Exercises the animator's state machine, layers, clip overrides and pose output on the runner
 * character, and the controller's handling of malformed definitions. Most tests set parameters,
 * step the world a counted number of 1/60 s frames and compare the result with values worked out
 * from clip lengths. Pose checks sample the source clip at the state's normalized time multiplied
 * by the clip length and compare that with the bone's local rotation. Frame counts are chosen to
 * land inside or beyond particular blends, so changing a clip length, an exit time or a blend
 * duration in the runner controller shifts what these tests observe.
 */
#include "TestCharacter.h"
#include "engine/anim/AnimatorOverrideController.h"

#include <limits>

namespace anim_test {
namespace {

using engine::Animator;

// These indices follow the order in which RunnerController adds its layers.
constexpr int BASE_LAYER = 0;
constexpr int HAND_LAYER = 1;

// True from the first frame of a blend into the state until the end of a blend out of it, since
// either side of a transition counts.
bool Plays(const Animator& animator, int layer, const char* state) {
    return animator.GetCurrentAnimatorStateInfo(layer).IsName(state) ||
           animator.GetNextAnimatorStateInfo(layer).IsName(state);
}

using AnimatorTest = AnimatorFixture;

TEST_F(AnimatorTest, TriggerEntersItsStateOnItsOwnLayerAndIsConsumed) {
    Animator& animator = MakeCharacter(runner.controller);
    animator.SetFloat("vel", 2.0f);
    world.StepFixed(3);
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(HAND_LAYER).IsName("Empty"));

    animator.SetTrigger("hookL");
    world.StepFixed(1);

    EXPECT_TRUE(animator.IsInTransition(HAND_LAYER));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(HAND_LAYER).IsName("hookL"));
    // The entered state already advances in the frame that starts its transition, so its time is
    // above zero after one step.
    EXPECT_GT(animator.GetNextAnimatorStateInfo(HAND_LAYER).normalizedTime, 0.0f);
    EXPECT_FALSE(animator.GetBool("hookL")) << "the transition consumes its trigger";
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(BASE_LAYER).IsName("Locomotion"));
    EXPECT_FALSE(animator.IsInTransition(BASE_LAYER));

    world.StepFixed(4); // past the 0.05 s blend
    EXPECT_FALSE(animator.IsInTransition(HAND_LAYER));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(HAND_LAYER).IsName("hookL"));
}

TEST_F(AnimatorTest, UnconsumedTriggerWaitsUntilResetOrUsed) {
    Animator& animator = MakeCharacter(runner.controller);
    animator.SetTrigger("hookL");
    // Set and reset both happen before a step, so the state machine never gets to see the trigger.
    animator.ResetTrigger("hookL");
    world.StepFixed(2);
    EXPECT_FALSE(Plays(animator, HAND_LAYER, "hookL"));

    // A trigger set while its state plays (no transition to itself) fires once the state has
    // handed back to the empty state.
    animator.SetTrigger("hookL");
    world.StepFixed(5);
    animator.SetTrigger("hookL");
    world.StepFixed(10);
    // Fifteen frames are 0.25 s, and hookL leaves no earlier than 0.45 s, so the second trigger is
    // still pending.
    EXPECT_TRUE(animator.GetBool("hookL"));
    world.StepFixed(30); // 0.5 s one-shot: exits at 0.9, back to empty, then re-enters
    EXPECT_TRUE(Plays(animator, HAND_LAYER, "hookL"));
    EXPECT_FALSE(animator.GetBool("hookL"));
}

// The one-shot starts to leave at 0.9 * 0.5 = 0.45 s and its blend ends at about 0.55 s, so after
// 60 frames (1 s) the hand layer is back on a state without motion. The arm must then match the
// run clip alone, with nothing left over from the hook.
TEST_F(AnimatorTest, OneShotReturnsToTheEmptyStateAndGivesTheArmBack) {
    Animator& animator = MakeCharacter(runner.controller);
    animator.SetFloat("vel", 2.0f);
    animator.SetTrigger("hookL");
    world.StepFixed(60); // 0.5 s clip, leaves at 0.9 over 0.1 s

    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(HAND_LAYER).IsName("Empty"));
    EXPECT_FALSE(animator.IsInTransition(HAND_LAYER));
    const engine::AnimatorStateInfo run = animator.GetCurrentAnimatorStateInfo(BASE_LAYER);
    const glm::quat expected = runner.run->RotationAt(engine::BoneIndex(HumanBone::LeftUpperArm),
                                                      run.normalizedTime * runner.run->length());
    EXPECT_LT(DegreesBetween(BoneRotation(animator, HumanBone::LeftUpperArm), expected), 0.01f);
}

// The hand layer's mask holds the left shoulder, upper arm, forearm and hand. The thighs must
// therefore follow the run clip exactly, while the left upper arm, which the run clip also
// animates, must follow the hook.
TEST_F(AnimatorTest, BoneMaskKeepsTheLegsRunningWhileAnArmSlaps) {
    Animator& animator = MakeCharacter(runner.controller);
    animator.SetFloat("vel", 2.0f);
    world.StepFixed(10);
    animator.SetTrigger("hookL");
    world.StepFixed(12); // well inside the swing, after its 0.05 s blend in

    const engine::AnimatorStateInfo hook = animator.GetCurrentAnimatorStateInfo(HAND_LAYER);
    const engine::AnimatorStateInfo run = animator.GetCurrentAnimatorStateInfo(BASE_LAYER);
    // The exact comparisons below hold only outside a blend; during one, the arm would be a mix of
    // poses.
    ASSERT_TRUE(hook.IsName("hookL"));
    ASSERT_FALSE(animator.IsInTransition(HAND_LAYER));
    const float runSeconds = run.normalizedTime * runner.run->length();
    const float hookSeconds = hook.normalizedTime * runner.hook->length();

    for (const HumanBone leg : {HumanBone::LeftThigh, HumanBone::RightThigh}) {
        const glm::quat expected = runner.run->RotationAt(engine::BoneIndex(leg), runSeconds);
        EXPECT_LT(DegreesBetween(BoneRotation(animator, leg), expected), 0.01f)
            << engine::HumanBoneName(leg);
    }
    const glm::quat slap =
        runner.hook->RotationAt(engine::BoneIndex(HumanBone::LeftUpperArm), hookSeconds);
    const glm::quat swing =
        runner.run->RotationAt(engine::BoneIndex(HumanBone::LeftUpperArm), runSeconds);
    EXPECT_LT(DegreesBetween(BoneRotation(animator, HumanBone::LeftUpperArm), slap), 0.01f);
    // If the clips happened to agree at this moment, the arm check above would pass even with the
    // hand layer doing nothing.
    EXPECT_GT(DegreesBetween(slap, swing), 20.0f) << "the two clips must disagree for the test";
}

TEST_F(AnimatorTest, RestartingAPlayingHandStateJumpsToThatTime) {
    Animator& animator = MakeCharacter(runner.controller);
    animator.SetTrigger("hookL");
    world.StepFixed(15);
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(HAND_LAYER).IsName("hookL"));
    ASSERT_GT(animator.GetCurrentAnimatorStateInfo(HAND_LAYER).normalizedTime, 0.4f);

    // PlayInFixedTime takes seconds, whereas Play takes normalized time: 0.075 s of the 0.5 s hook
    // is 0.15. The jump shows in the state info at once, without a step.
    animator.PlayInFixedTime("hookL", HAND_LAYER, 0.075f);
    const float restart = 0.075f / runner.hook->length();
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(HAND_LAYER).normalizedTime, restart);
    world.StepFixed(1);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(HAND_LAYER).normalizedTime,
                restart + Frame() / runner.hook->length(), 1e-5f);

    // A restart during the blend back to empty ends the blend.
    world.StepFixed(25);
    ASSERT_TRUE(animator.IsInTransition(HAND_LAYER));
    animator.Play("hookL", HAND_LAYER, 0.15f);
    EXPECT_FALSE(animator.IsInTransition(HAND_LAYER));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(HAND_LAYER).normalizedTime, 0.15f);
}

// The override wraps the controller shared by both characters, so replacing a clip in it must
// change `styled` and leave `plain` and the base controller's own slot as they were.
TEST_F(AnimatorTest, OverrideSlotReplacesTheClipForOneCharacterOnly) {
    Animator& plain = MakeCharacter(runner.controller);
    Animator& styled = MakeCharacter(runner.controller);
    const auto strut = Swing("strut", HumanBone::LeftThigh, 60.0f, -60.0f, 0.6f, true);
    auto own = std::make_shared<engine::AnimatorOverrideController>(styled.controller());
    // The override is attached before its slot is filled, so this also covers a clip replaced on a
    // controller already in use.
    styled.SetController(own);
    own->Set("Run", strut);
    for (Animator* animator : {&plain, &styled}) {
        animator->SetFloat("vel", 2.0f);
    }
    world.StepFixed(7);

    const int thigh = engine::BoneIndex(HumanBone::LeftThigh);
    // Each animator is read at its own normalized time, so the check depends on which clip plays
    // and not on the two characters being in step.
    const auto expected = [thigh](const Animator& animator, const engine::AnimationClip& clip) {
        const float seconds =
            animator.GetCurrentAnimatorStateInfo(BASE_LAYER).normalizedTime * clip.length();
        return clip.RotationAt(thigh, seconds);
    };
    EXPECT_LT(DegreesBetween(BoneRotation(styled, HumanBone::LeftThigh), expected(styled, *strut)),
              0.01f);
    EXPECT_LT(
        DegreesBetween(BoneRotation(plain, HumanBone::LeftThigh), expected(plain, *runner.run)),
        0.01f);
    EXPECT_EQ(runner.controller->clip(runner.controller->FindSlot("Run")), runner.run);
    EXPECT_EQ(own->Get("Run"), strut.get());

    own->Set("Run", nullptr);
    EXPECT_EQ(own->Get("Run"), runner.run.get()) << "an empty override brings the base clip back";
}

// An override of the current controller keeps states, times and parameters. A separately built
// runner controller has the same layers and parameters, yet it resets everything, so equal content
// is not enough to keep playback going.
TEST_F(AnimatorTest, SwitchingToAnOverrideKeepsPlaybackButANewControllerRestarts) {
    Animator& animator = MakeCharacter(runner.controller);
    animator.SetFloat("vel", 2.0f);
    animator.SetTrigger("hookL");
    world.StepFixed(10);
    const float before = animator.GetCurrentAnimatorStateInfo(HAND_LAYER).normalizedTime;

    animator.SetController(
        std::make_shared<engine::AnimatorOverrideController>(animator.controller()));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(HAND_LAYER).IsName("hookL"));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(HAND_LAYER).normalizedTime, before);
    EXPECT_FLOAT_EQ(animator.GetFloat("vel"), 2.0f);

    animator.SetController(RunnerController{}.controller);
    // The reset is visible before any step: the hand layer is back on its starting state and "vel"
    // on its default.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(HAND_LAYER).IsName("Empty"));
    EXPECT_FLOAT_EQ(animator.GetFloat("vel"), 0.0f);
}

TEST_F(AnimatorTest, SpeedZeroFreezesNormalizedTimeAndPose) {
    Animator& animator = MakeCharacter(runner.controller);
    animator.SetFloat("vel", 2.0f);
    animator.SetTrigger("hookL");
    // Two frames are about 0.033 s, short of the 0.05 s blend, so hookL is still the next state
    // and is read as such below.
    world.StepFixed(2); // mid-blend on the hand layer
    animator.SetSpeed(0.0f);
    const float run = animator.GetCurrentAnimatorStateInfo(BASE_LAYER).normalizedTime;
    const float hook = animator.GetNextAnimatorStateInfo(HAND_LAYER).normalizedTime;
    const glm::quat thigh = BoneRotation(animator, HumanBone::LeftThigh);

    world.StepFixed(30);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(BASE_LAYER).normalizedTime, run);
    EXPECT_TRUE(animator.IsInTransition(HAND_LAYER)) << "a frozen blend does not finish";
    EXPECT_FLOAT_EQ(animator.GetNextAnimatorStateInfo(HAND_LAYER).normalizedTime, hook);
    EXPECT_LT(DegreesBetween(BoneRotation(animator, HumanBone::LeftThigh), thigh), 1e-3f);

    animator.SetSpeed(1.0f);
    world.StepFixed(1);
    // The 30 frozen frames are not made up for: one frame after resuming, the time has grown by a
    // single frame's worth, (1/60) / 0.6, or about 0.028.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(BASE_LAYER).normalizedTime,
                run + Frame() / runner.run->length(), 1e-5f);
}

// At 1.0 between thresholds 0 and 2 each clip weighs one half, so the state lasts 0.5 * 2 + 0.5 *
// 0.6 = 1.3 s and one frame moves it by (1/60) / 1.3, about 0.0128.
TEST_F(AnimatorTest, BlendFollowsItsParameterAndPaceFollowsTheSpeedParameter) {
    Animator& animator = MakeCharacter(runner.controller);
    animator.SetFloat("vel", 1.0f); // half-way between idle (2 s) and run (0.6 s)
    world.StepFixed(1);
    const float blendedLength = 0.5f * runner.idle->length() + 0.5f * runner.run->length();
    const engine::AnimatorStateInfo first = animator.GetCurrentAnimatorStateInfo(BASE_LAYER);
    EXPECT_NEAR(first.length, blendedLength, 1e-5f);
    EXPECT_NEAR(first.normalizedTime, Frame() / blendedLength, 1e-6f);

    const int thigh = engine::BoneIndex(HumanBone::LeftThigh);
    // Both clips are sampled at the same fraction of their own length, not at the same second,
    // which keeps clips of different lengths in phase.
    const glm::quat half = engine::BlendRotation(
        runner.idle->RotationAt(thigh, first.normalizedTime * runner.idle->length()),
        runner.run->RotationAt(thigh, first.normalizedTime * runner.run->length()), 0.5f);
    EXPECT_LT(DegreesBetween(BoneRotation(animator, HumanBone::LeftThigh), half), 0.01f);

    animator.SetFloat("runMult", 2.5f);
    world.StepFixed(1);
    // The pace multiplies the advance of this frame and leaves the time already played alone: 2.5
    // * 0.0128 is about 0.032 on top of the first frame.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(BASE_LAYER).normalizedTime,
                first.normalizedTime + 2.5f * Frame() / blendedLength, 1e-5f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(BASE_LAYER).speedMultiplier, 2.5f);
}

TEST_F(AnimatorTest, LayerWeightMixesTheLayerIntoTheOnesBelow) {
    Animator& animator = MakeCharacter(runner.controller);
    animator.SetFloat("vel", 2.0f);
    animator.SetTrigger("hookL");
    animator.SetLayerWeight(HAND_LAYER, 0.5f);
    // Twelve frames are 0.2 s, past the 0.05 s blend in and before the exit at 0.45 s, so the
    // layer weight is the sole thing mixing the arm.
    world.StepFixed(12);

    const int arm = engine::BoneIndex(HumanBone::LeftUpperArm);
    const float hookSeconds =
        animator.GetCurrentAnimatorStateInfo(HAND_LAYER).normalizedTime * runner.hook->length();
    const float runSeconds =
        animator.GetCurrentAnimatorStateInfo(BASE_LAYER).normalizedTime * runner.run->length();
    // The layer below comes first and the weight leans toward the hand layer, so 0 would give the
    // run pose and 1 the hook.
    const glm::quat expected = engine::BlendRotation(
        runner.run->RotationAt(arm, runSeconds), runner.hook->RotationAt(arm, hookSeconds), 0.5f);
    EXPECT_LT(DegreesBetween(BoneRotation(animator, HumanBone::LeftUpperArm), expected), 0.01f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(BASE_LAYER), 1.0f) << "the first layer always counts";
}

// An exit time below 1 on a looping state is a point that playback must pass while the condition
// holds, and it comes round again in each loop. Being beyond it when the condition turns true is
// not enough. In total the steps reach 25 frames (0.69 loops), 43 frames (1.19) and 57 frames
// (1.58), so the transition opens just in the last stretch.
TEST_F(AnimatorTest, ExitTimeOnALoopFiresAsTheLoopPassesIt) {
    using namespace engine;
    auto controller = std::make_shared<AnimatorController>("loops");
    controller->AddParameter("leave", AnimatorParameterType::Bool);
    const int layer = controller->AddLayer("Base");
    const int run = controller->AddState(
        layer, {.name = "Run", .motion = controller->ClipMotion("Run", runner.run)});
    const int stop = controller->AddState(layer, {.name = "Stop"});
    controller->AddTransition(layer, {.from = run,
                                      .to = stop,
                                      .conditions = {controller->When("leave")},
                                      .exitTime = 0.5f,
                                      .duration = 0.0f});
    Animator& animator = MakeCharacter(controller);
    world.StepFixed(24); // 0.4 s into a 0.6 s loop: past this loop's half-way mark
    animator.SetBool("leave", true);
    world.StepFixed(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(layer).IsName("Run"));

    world.StepFixed(18); // 1.19 loops: the condition alone does not open it
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(layer).IsName("Run"));
    world.StepFixed(14); // the second loop passes 1.5
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(layer).IsName("Stop"));
}

// Event times are fractions of the clip. In a 0.5 s loop "start" falls at 0, 0.5 and 1.0 s and
// "half" at 0.25 and 0.75 s, which makes five events in 1.1 s. The one at time zero has to fire on
// the very first pass too.
TEST_F(AnimatorTest, EventsFireOnceEachTimePlaybackPassesThem) {
    using namespace engine;
    auto clip = std::make_shared<AnimationClip>("beat", 0.5f, true);
    clip->SetEulerKey(0, 0.0f, {});
    clip->AddEvent(0.0f, "start");
    clip->AddEvent(0.5f, "half");
    auto controller = std::make_shared<AnimatorController>("events");
    const int layer = controller->AddLayer("Base");
    controller->AddState(layer, {.name = "Beat", .motion = controller->ClipMotion("Beat", clip)});
    Animator& animator = MakeCharacter(controller);
    std::vector<std::string> heard;
    const int id = animator.AddEventHandler(
        [&heard](const FiredAnimationEvent& fired) { heard.push_back(fired.event.name); });

    world.StepFixed(66); // 1.1 s: two and a bit loops
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "half", "start", "half", "start"}));

    animator.RemoveEventHandler(id);
    // Thirty frames are one whole loop, so both events are passed again and a handler still
    // attached would add to the list.
    world.StepFixed(30);
    EXPECT_EQ(heard.size(), 5u);
}

// Calls with a wrong name, type, layer or a non-finite number must leave the animator as it was. A
// refused value keeps the last good one: "vel" stays at 2.0 after the infinity and does not fall
// back to its default.
TEST_F(AnimatorTest, MisuseIsHarmless) {
    Animator& animator = MakeCharacter(runner.controller);
    animator.SetFloat("vel", 2.0f);
    animator.SetFloat("vel", std::numeric_limits<float>::infinity());
    animator.SetFloat("missing", 1.0f);
    animator.SetBool("vel", true);
    animator.SetTrigger("runMult");
    animator.SetSpeed(std::numeric_limits<float>::quiet_NaN());
    animator.Play("nowhere", HAND_LAYER);
    animator.Play("Locomotion", 7);
    world.StepFixed(2);

    EXPECT_FLOAT_EQ(animator.GetFloat("vel"), 2.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("missing"), 0.0f);
    // "runMult" is a float, so setting it as a trigger must not disturb its default of 1.
    EXPECT_FLOAT_EQ(animator.GetFloat("runMult"), 1.0f);
    EXPECT_FLOAT_EQ(animator.speed(), 1.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(HAND_LAYER).IsName("Empty"));
    // A layer that does not exist yields info that matches no state name, even that of the state a
    // real hand layer would be in.
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(9).IsName("Empty"));
    EXPECT_FALSE(animator.IsInTransition(-1));
    EXPECT_EQ(animator.CurrentStateName(9), "");
}

// The box has no rig to pose, yet its layers still advance: five frames carry the hand layer past
// its 0.05 s blend into hookL. The animator without a controller has no layers or parameters, so
// its trigger and Play calls have nothing to act on.
TEST_F(AnimatorTest, StateMachinesRunWithoutARigAndNothingRunsWithoutAController) {
    engine::GameObject* box = world.CreateGameObject("box");
    auto* lid = box->AddComponent<Animator>(runner.controller);
    auto* idle = world.CreateGameObject("idle")->AddComponent<Animator>();
    lid->SetTrigger("hookL");
    idle->SetTrigger("hookL");
    idle->Play("hookL");
    world.StepFixed(5);

    EXPECT_EQ(lid->rig(), nullptr);
    EXPECT_TRUE(lid->GetCurrentAnimatorStateInfo(HAND_LAYER).IsName("hookL"));
    EXPECT_EQ(idle->layerCount(), 0);
    EXPECT_FALSE(idle->HasParameter("hookL"));
}

// The controller drops definitions it cannot use while it is being built. A repeated name keeps
// the first entry: "go" stays a trigger, and the second "Idle" returns the existing index instead
// of adding a state.
TEST(AnimatorController, BrokenPiecesAreLeftOutAndNeverFire) {
    using namespace engine;
    AnimatorController controller("broken");
    controller.AddParameter("go", AnimatorParameterType::Trigger);
    controller.AddParameter("go", AnimatorParameterType::Float);
    const int layer = controller.AddLayer("Base");
    const int idle = controller.AddState(layer, {.name = "Idle"});
    EXPECT_EQ(controller.AddState(layer, {.name = "Idle"}), idle);
    // State 5 does not exist; the transition after it names neither a condition nor an exit time;
    // layer 7 does not exist. None of these may end up on Idle.
    controller.AddTransition(layer, {.from = idle, .to = 5, .conditions = {controller.When("go")}});
    controller.AddTransition(layer, {.from = idle, .to = idle});
    controller.AddTransition(7, {.to = idle, .conditions = {controller.When("go")}});
    controller.AddState(7, {.name = "Lost"});

    EXPECT_EQ(controller.parameters().size(), 1u);
    EXPECT_TRUE(controller.layer(layer).states[0].transitions.empty());
    // A parameter index of -1 marks a condition that could not be tied to a parameter, because the
    // name is unknown or the comparison does not suit its type.
    EXPECT_EQ(controller.Condition("absent", ConditionMode::If).parameter, -1);
    EXPECT_EQ(controller.Condition("go", ConditionMode::Greater, 1.0f).parameter, -1)
        << "a trigger is not a number";
    EXPECT_EQ(controller.BlendMotion("go", {}).kind, Motion::Kind::None);
    EXPECT_EQ(controller.layerCount(), 1);
}

} // namespace
} // namespace anim_test
