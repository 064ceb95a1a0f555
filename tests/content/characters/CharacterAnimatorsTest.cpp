/*
 * Steps character animators through a world and checks their parameters, layers and states by
 * name. Two groups are tables: one looks up parameter names and types on the controllers, the
 * other fires one trigger and checks which layer answers. The remaining tests follow single
 * characters through changes of speed, reactions, replaced clips and a dog's gaits. Characters can
 * share a controller, so a change meant for one of them goes through an override controller of its
 * own.
 */
#include "CharacterFixture.h"
#include "content/characters/DogSkeleton.h"
#include "engine/anim/AnimatorOverrideController.h"

#include <string>
#include <vector>

namespace characters_test {
namespace {

using engine::AnimatorParameterType;
using ControllerPointer = std::shared_ptr<const engine::AnimatorController>;

struct Parameter {
    ControllerPointer (*controller)();
    const char* name;
    AnimatorParameterType type;
};

// Parameters are looked up by text, so the compiler cannot notice a renamed one; this table does.
// For the pedestrian it holds a sample of the reactions: react3L, used further down, is not in it.
TEST(CharacterParameters, HaveTheParametersTheRulesSet) {
    using content::characters::AllyAnimatorController;
    using content::characters::DogAnimatorController;
    using content::characters::PedestrianAnimatorController;
    using content::characters::PlayerAnimatorController;
    constexpr auto FLOAT = AnimatorParameterType::Float;
    constexpr auto BOOL = AnimatorParameterType::Bool;
    constexpr auto TRIGGER = AnimatorParameterType::Trigger;
    std::vector<Parameter> expected = {
        {PlayerAnimatorController, "vel", FLOAT},
        {PlayerAnimatorController, "fastRunMult", FLOAT},
        {PlayerAnimatorController, "narutoRun", BOOL},
        {PlayerAnimatorController, "die", TRIGGER},
        {AllyAnimatorController, "vel", FLOAT},
        {AllyAnimatorController, "narutoRun", BOOL},
        {PedestrianAnimatorController, "vel", FLOAT},
        {PedestrianAnimatorController, "stand", TRIGGER},
        {DogAnimatorController, "isWalking", BOOL},
        {DogAnimatorController, "isRunning", BOOL},
    };
    for (const char* trigger : {"jump", "stumble", "hookL", "uppercutL", "hookR", "uppercutR",
                                "push", "jumpKick", "cel", "HiddenOn", "HiddenOff", "brag"}) {
        expected.push_back({PlayerAnimatorController, trigger, TRIGGER});
    }
    for (const char* trigger :
         {"hookL", "uppercutL", "hookR", "uppercutR", "die0", "die1", "die2"}) {
        expected.push_back({AllyAnimatorController, trigger, TRIGGER});
    }
    for (const char* trigger :
         {"jumpOver", "jumpDeath1", "jumpDeath2", "react0L", "react2R", "react4L", "react4R"}) {
        expected.push_back({PedestrianAnimatorController, trigger, TRIGGER});
    }
    for (const Parameter& parameter : expected) {
        const ControllerPointer controller = parameter.controller();
        const int index = controller->FindParameter(parameter.name);
        // Stops the test here, because a negative index cast to size_t below would read far
        // outside the list.
        ASSERT_GE(index, 0) << controller->name() << " lacks " << parameter.name;
        EXPECT_EQ(controller->parameters()[static_cast<size_t>(index)].type, parameter.type)
            << controller->name() << " " << parameter.name;
    }
}

struct Entry {
    ControllerPointer (*controller)();
    const char* trigger;
    int layer;
    const char* state;
};

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.trigger;
}

// CharacterFixture already serves as a googletest fixture, so just the parameter interface is
// added; TestWithParam would bring in a second ::testing::Test base.
class TriggerEntersState : public CharacterFixture, public ::testing::WithParamInterface<Entry> {};

TEST_P(TriggerEntersState, OnItsLayerOnly) {
    const Entry& entry = GetParam();
    Character character = Make(entry.controller());
    // Two frames let the animator start up. The trigger below gets two more, so a late response
    // fails the test.
    world.StepFixed(2);
    character.animator->SetTrigger(entry.trigger);
    world.StepFixed(2);

    EXPECT_TRUE(Plays(*character.animator, entry.layer, entry.state))
        << entry.trigger << " on layer " << entry.layer << " plays "
        << character.animator->CurrentStateName(entry.layer);
    // Layer 0 is left out because it holds the movement states, such as Idle. The other layers
    // must be in "Empty" and not blending, since a blend that has just begun can still have the
    // old state as its current one.
    for (int layer = 1; layer < character.animator->layerCount(); ++layer) {
        if (layer != entry.layer) {
            EXPECT_EQ(character.animator->CurrentStateName(layer), "Empty") << "layer " << layer;
            EXPECT_FALSE(character.animator->IsInTransition(layer)) << "layer " << layer;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    RulesStates, TriggerEntersState,
    ::testing::Values(
        Entry{content::characters::PlayerAnimatorController, "stumble", 1, "Stumble"},
        Entry{content::characters::PlayerAnimatorController, "jump", 2, "Jump"},
        Entry{content::characters::PlayerAnimatorController, "jumpKick", 2, "jumpKick"},
        Entry{content::characters::PlayerAnimatorController, "hookL", 3, "hookL"},
        Entry{content::characters::PlayerAnimatorController, "uppercutL", 3, "uppercutL"},
        Entry{content::characters::PlayerAnimatorController, "hookR", 4, "hookR"},
        Entry{content::characters::PlayerAnimatorController, "uppercutR", 4, "uppercutR"},
        Entry{content::characters::PlayerAnimatorController, "push", 5, "push"},
        Entry{content::characters::AllyAnimatorController, "hookL", 3, "hookL"},
        Entry{content::characters::AllyAnimatorController, "uppercutR", 4, "uppercutR"},
        Entry{content::characters::AllyAnimatorController, "die2", 2, "die2"},
        Entry{content::characters::PedestrianAnimatorController, "react3L", 1, "react3L"},
        Entry{content::characters::PedestrianAnimatorController, "react0R", 1, "react0R"},
        Entry{content::characters::PedestrianAnimatorController, "jumpOver", 2, "jumpOver"}),
    [](const ::testing::TestParamInfo<Entry>& info) {
        // The player and the ally both have a hookL row, so the trigger alone would not make a
        // unique test name.
        return std::string(info.param.controller()->name()) + "_" + info.param.trigger;
    });

using CharacterAnimators = CharacterFixture;

TEST_F(CharacterAnimators, PlayerRunsOnVelAndPaceFollowsFastRunMult) {
    Character player = Make(content::characters::PlayerAnimatorController());
    world.StepFixed(2);
    EXPECT_TRUE(player.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The speeds go up and come back down, so leaving Fast Run and Run is tested as well as
    // entering them. Each change gets 30 frames, half a second, to blend.
    for (const auto& [vel, state] : {std::pair{2.0f, "Run"}, std::pair{10.0f, "Fast Run"},
                                     std::pair{2.0f, "Run"}, std::pair{0.0f, "Idle"}}) {
        player.animator->SetFloat("vel", vel);
        world.StepFixed(30);
        EXPECT_TRUE(player.animator->GetCurrentAnimatorStateInfo(0).IsName(state))
            << "vel " << vel << " plays " << player.animator->CurrentStateName(0);
    }
    player.animator->SetFloat("vel", 2.0f);
    player.animator->SetFloat("fastRunMult", 0.6f);
    world.StepFixed(30);
    // One frame should add the 1/60 s step times the 0.6 multiplier, divided by the clip's length;
    // for a clip of one second that would be 0.01. The 30 frames before this give the change from
    // Idle to Run time to end.
    const float before = player.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    world.StepFixed(1);
    const float run = content::characters::Clips().locomotion.run->length();
    EXPECT_NEAR(player.animator->GetCurrentAnimatorStateInfo(0).normalizedTime - before,
                0.6f / 60.0f / run, 1e-5f);

    // vel is still 2 here, so the bool has to win over the running state.
    player.animator->SetBool("narutoRun", true);
    world.StepFixed(15);
    EXPECT_TRUE(player.animator->GetCurrentAnimatorStateInfo(0).IsName("Naruto Run"));
}

TEST_F(CharacterAnimators, ReactionsStandBackUpAndTheLeapOutlastsItsFollowUp) {
    Character pedestrian = Make(content::characters::PedestrianAnimatorController());
    pedestrian.animator->SetTrigger("react2R");
    // After 90 frames, a second and a half, the pedestrian must still be in the reaction. It then
    // takes "stand" to lead it through the stand-up state and back to "Empty".
    world.StepFixed(90);
    EXPECT_TRUE(pedestrian.animator->GetCurrentAnimatorStateInfo(1).IsName("react2R"));
    pedestrian.animator->SetTrigger("stand");
    world.StepFixed(20);
    EXPECT_TRUE(Plays(*pedestrian.animator, 1, "Stand Up Back"));
    world.StepFixed(90);
    EXPECT_TRUE(pedestrian.animator->GetCurrentAnimatorStateInfo(1).IsName("Empty"));

    // The chase sets both triggers at once and reads the leap's time until it passes 0.9.
    pedestrian.animator->SetTrigger("jumpOver");
    pedestrian.animator->SetTrigger("jumpDeath2");
    float lastLeapTime = -1.0f;
    int frame = 0;
    do {
        world.StepFixed(1);
        // The largest time is kept because the frame on which the leap ends may no longer report
        // it. The limit of 120 frames, two seconds, ends the loop even if the leap does not.
        lastLeapTime = std::max(lastLeapTime, TimeOf(*pedestrian.animator, 2, "jumpOver"));
    } while (Plays(*pedestrian.animator, 2, "jumpOver") && ++frame < 120);
    EXPECT_GE(lastLeapTime, 0.9f);
    // Both triggers were set before the same step and act on the same layer, so the second has to
    // wait until the leap is nearly over.
    EXPECT_TRUE(pedestrian.animator->GetCurrentAnimatorStateInfo(2).IsName("jumpDeath2"));
}

TEST_F(CharacterAnimators, OverrideSlotChangesOnePedestrianOnly) {
    const game::LocomotionClips& clips = content::characters::Clips().locomotion;
    Character walker = Make(content::characters::PedestrianAnimatorController());
    Character woman = Make(content::characters::PedestrianAnimatorController());
    auto own = std::make_shared<engine::AnimatorOverrideController>(woman.animator->controller());
    // The override wraps the controller the woman already has and is given to her alone, so the
    // slot set on it leaves the walker's clip as it was.
    woman.animator->SetController(own);
    own->Set("Walking", clips.walks[5]);
    for (const Character* character : {&walker, &woman}) {
        character->animator->SetFloat("vel", 3.0f);
    }
    world.StepFixed(20);

    // Gives the left foot's place in the clip's pose at the character's own state time, so the two
    // pedestrians need not be in step with each other.
    const auto expectedHips = [](const Character& c, const engine::AnimationClip& clip) {
        const float time = c.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        return BoneAt(PoseAt(clip, time), HumanBone::LeftFoot);
    };
    EXPECT_LT(glm::distance(woman.At(HumanBone::LeftFoot), expectedHips(woman, *clips.walks[5])),
              1e-4f);
    EXPECT_LT(glm::distance(walker.At(HumanBone::LeftFoot), expectedHips(walker, *clips.walks[2])),
              1e-4f);
    // The controller underneath must be unchanged too, or other pedestrians would walk with the
    // replaced clip.
    EXPECT_EQ(content::characters::PedestrianAnimatorController()->clip(
                  content::characters::PedestrianAnimatorController()->FindSlot("Walking")),
              clips.walks[2]);
}

TEST_F(CharacterAnimators, AllyWavesUntilItsWavingSlotIsReplaced) {
    Character ally = Make(content::characters::AllyAnimatorController());
    auto own = std::make_shared<engine::AnimatorOverrideController>(ally.animator->controller());
    ally.animator->SetController(own);
    world.StepFixed(20);
    // Waving is recognised by the hand being above the top of the head, standing by the hand
    // hanging below the hips.
    EXPECT_GT(ally.At(HumanBone::RightHand).y, ally.At(HumanBone::HeadEnd).y) << "waving";

    own->Set("Waving", content::characters::Clips().locomotion.idles[0]);
    // A single frame is given, so the new clip must show at once although no parameter has
    // changed.
    world.StepFixed(1);
    EXPECT_LT(ally.At(HumanBone::RightHand).y, ally.At(HumanBone::Hips).y) << "standing";
}

TEST_F(CharacterAnimators, DogWalksThenRunsOnItsBools) {
    Character dog =
        Make(content::characters::DogAnimatorController(), content::characters::DogSkeleton());
    dog.animator->SetBool("isWalking", true);
    world.StepFixed(20);
    EXPECT_TRUE(dog.animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // Both bools change between steps, so no frame sees the two set together.
    dog.animator->SetBool("isWalking", false);
    dog.animator->SetBool("isRunning", true);
    world.StepFixed(20);
    EXPECT_TRUE(dog.animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // The state's name alone would not prove movement, so a paw's angles are compared seven frames
    // apart.
    const glm::vec3 paw = dog.rig->FindBone("FrontLeftPaw")->localEulerAngles();
    world.StepFixed(7);
    EXPECT_NE(dog.rig->FindBone("FrontLeftPaw")->localEulerAngles(), paw) << "the legs move";
    dog.animator->SetBool("isRunning", false);
    world.StepFixed(20);
    EXPECT_TRUE(dog.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

} // namespace
} // namespace characters_test
