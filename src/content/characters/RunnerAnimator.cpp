/*
 * Builds the animator controllers of the player and the ally from one recipe, with a RunnerKind
 * supplying the differences. A Base layer picks idle, run, fast run or boost run from "vel" and
 * "narutoRun", and the other layers play triggered actions, some limited to part of the body by a
 * mask. Parameters are declared first, as the layers look them up by name. Each controller is
 * built once, on first request, and shared from then on.
 */
#include "content/characters/CharacterAnimators.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/ControllerParts.h"
#include "engine/anim/AnimatorController.h"

#include <string>

namespace content::characters {

namespace {

using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::BoneMask;
using engine::ConditionMode;
using engine::HumanMask;

// "vel" takes the values 0 (standing), 2 (running) and 10 (sprinting).
constexpr float WALKING_VEL = 1.0f;
// The two thresholds sit well between the values "vel" takes: 1 separates 0 from 2, and 6
// separates 2 from 10. Neither is a value "vel" rests on.
constexpr float SPRINTING_VEL = 6.0f;

const BoneMask LEFT_ARM = HumanMask({HumanBone::LeftShoulder, HumanBone::LeftUpperArm,
                                     HumanBone::LeftForearm, HumanBone::LeftHand});
const BoneMask RIGHT_ARM = HumanMask({HumanBone::RightShoulder, HumanBone::RightUpperArm,
                                      HumanBone::RightForearm, HumanBone::RightHand});
// Joined to the arms in each hand layer, so that a punch or push can turn the chest as well.
const BoneMask CHEST = HumanMask({HumanBone::Chest});
// Leaves out the hips and legs, so the legs keep running while the upper body stumbles.
const BoneMask UPPER_BODY =
    LEFT_ARM | RIGHT_ARM |
    HumanMask({HumanBone::Spine, HumanBone::Chest, HumanBone::Neck, HumanBone::Head});

// What sets one runner apart from another; states, thresholds and layers not covered here are the
// same for both.
struct RunnerKind {
    const char* name;
    const char* idleSlot; // the slot a character overrides to change how it stands
    ClipPointer idleClip;
    bool allyDeaths; // "die0".."die2" rather than the player's "die"
};

// The three running states take their playback speed from "fastRunMult", while Idle plays at its
// own pace. Idle, Run and Fast Run are chosen by "vel", and the boost run by a flag that overrides
// it.
void AddBaseLayer(AnimatorController& controller, const RunnerKind& kind) {
    const game::LocomotionClips& clips = Clips().locomotion;
    const int layer = controller.AddLayer("Base");
    // The states store this index, so "fastRunMult" must be declared before this layer is built.
    const int pace = controller.FindParameter("fastRunMult");
    const int idle = controller.AddState(
        layer, {.name = "Idle", .motion = controller.ClipMotion(kind.idleSlot, kind.idleClip)});
    const int run =
        controller.AddState(layer, {.name = "Run",
                                    .motion = controller.ClipMotion("Run Forward", clips.run),
                                    .speedParameter = pace});
    const int fast =
        controller.AddState(layer, {.name = "Fast Run",
                                    .motion = controller.ClipMotion("Fast Run", clips.fastRun),
                                    .speedParameter = pace});
    const int boost =
        controller.AddState(layer, {.name = "Naruto Run",
                                    .motion = controller.ClipMotion("Boost Run", clips.boostRun),
                                    .speedParameter = pace});

    const auto velAbove = [&](float value) {
        return controller.Condition("vel", ConditionMode::Greater, value);
    };
    const auto velBelow = [&](float value) {
        return controller.Condition("vel", ConditionMode::Less, value);
    };
    const auto move = [&](int from, int to, std::vector<engine::AnimatorCondition> when,
                          float duration) {
        controller.AddTransition(
            layer, {.from = from, .to = to, .conditions = std::move(when), .duration = duration});
    };
    // The upper bound keeps the two ways out of Idle apart: a "vel" of 2 matches only Run, and 10
    // matches only Fast Run. The lower bound on the way from Fast Run to Run does the same against
    // Idle.
    move(idle, run, {velAbove(WALKING_VEL), velBelow(SPRINTING_VEL)}, 0.2f);
    move(idle, fast, {velAbove(SPRINTING_VEL)}, 0.2f);
    move(run, idle, {velBelow(WALKING_VEL)}, 0.25f);
    move(run, fast, {velAbove(SPRINTING_VEL)}, 0.25f);
    move(fast, run, {velBelow(SPRINTING_VEL), velAbove(WALKING_VEL)}, 0.3f);
    move(fast, idle, {velBelow(WALKING_VEL)}, 0.25f);
    // The boost can begin from any state, but it ends in Run whatever the speed. From there the
    // rules above take over: with "vel" at 10 the runner goes on to Fast Run, and with 0 to Idle.
    move(engine::ANY_STATE, boost, {controller.When("narutoRun")}, 0.15f);
    move(boost, run, {controller.WhenNot("narutoRun")}, 0.25f);
}

// This layer is given no mask, unlike the stumble and hand layers. One-shots receive the Empty
// state to return to; deaths, the celebration and hiding do not, so they are meant to hold.
void AddActionLayer(AnimatorController& controller, const RunnerKind& kind) {
    const ActionClips& clips = Clips().actions;
    const int layer = controller.AddLayer("Actions");
    const int empty = controller.AddState(layer, {.name = "Empty"});
    AddOneShot(controller, layer, empty, "Jump", "jump", clips.jump, 0.08f, 0.92f, 0.1f);
    AddOneShot(controller, layer, empty, "jumpKick", "jumpKick", clips.jumpKick, 0.1f, 1.0f, 0.3f);
    if (kind.allyDeaths) {
        // The count of three must agree with the "die0" to "die2" triggers declared in
        // MakeRunnerController and with the clips in allyDeaths.
        for (int index = 0; index < 3; ++index) {
            const std::string name = "die" + std::to_string(index);
            AddTriggeredState(controller, layer, name, name,
                              clips.allyDeaths[static_cast<size_t>(index)], 0.1f);
        }
    } else {
        AddTriggeredState(controller, layer, "Die", "die", clips.die, 0.1f);
    }
    AddTriggeredState(controller, layer, "Celebrate", "cel", clips.celebrate, 0.2f);
    // Hiding is split in two: "HiddenOn" enters a state that holds, and "HiddenOff" plays a
    // separate clip that leads back to Empty.
    AddTriggeredState(controller, layer, "Hidden", "HiddenOn", clips.hiddenOn, 0.15f);
    AddOneShot(controller, layer, empty, "Hidden Off", "HiddenOff", clips.hiddenOff, 0.1f, 0.9f,
               0.2f);
    AddOneShot(controller, layer, empty, "Brag", "brag", clips.brag, 0.2f, 0.9f, 0.3f);
}

// Each name in the list serves as both state and trigger, so it must also be among the triggers
// MakeRunnerController declares.
void AddHandLayer(AnimatorController& controller, const char* name, BoneMask mask,
                  std::initializer_list<std::pair<const char*, ClipPointer>> swings) {
    const int layer = controller.AddLayer(name, mask);
    const int empty = controller.AddState(layer, {.name = "Empty"});
    for (const auto& [state, clip] : swings) {
        AddOneShot(controller, layer, empty, state, state, clip, 0.05f, 0.9f, 0.12f);
    }
}

std::shared_ptr<const AnimatorController> MakeRunnerController(const RunnerKind& kind) {
    auto controller = std::make_shared<AnimatorController>(kind.name);
    controller->AddParameter("vel", AnimatorParameterType::Float, 0.0f);
    controller->AddParameter("fastRunMult", AnimatorParameterType::Float, 1.0f);
    controller->AddParameter("narutoRun", AnimatorParameterType::Bool);
    // These strings must match the names the layers below use, letter for letter; a new action
    // needs an entry here as well as a state.
    std::vector<std::string> triggers = {"jump",  "stumble",   "hookL",     "uppercutL",
                                         "hookR", "uppercutR", "push",      "jumpKick",
                                         "cel",   "HiddenOn",  "HiddenOff", "brag"};
    // A kind gets only its own death triggers: an ally has no "die", and the player has no "die0".
    if (kind.allyDeaths) {
        triggers.insert(triggers.end(), {"die0", "die1", "die2"});
    } else {
        triggers.push_back("die");
    }
    // Moving the strings out is fine because the list is not read again after this loop.
    for (std::string& trigger : triggers) {
        controller->AddParameter(std::move(trigger), AnimatorParameterType::Trigger);
    }

    const HandClips& hands = Clips().hands;
    AddBaseLayer(*controller, kind);
    const int stumble = controller->AddLayer("Stumble", UPPER_BODY);
    // The inner AddState runs before AddOneShot does, so Empty is the first state here, as it is
    // in the other action layers.
    AddOneShot(*controller, stumble, controller->AddState(stumble, {.name = "Empty"}), "Stumble",
               "stumble", Clips().actions.stumble, 0.1f, 0.9f, 0.15f);
    AddActionLayer(*controller, kind);
    AddHandLayer(*controller, "LeftHand", LEFT_ARM | CHEST,
                 {{"hookL", hands.hookL}, {"uppercutL", hands.uppercutL}});
    AddHandLayer(*controller, "RightHand", RIGHT_ARM | CHEST,
                 {{"hookR", hands.hookR}, {"uppercutR", hands.uppercutR}});
    // A push uses both arms, so it has a layer of its own whose mask overlaps those of the two
    // hand layers.
    AddHandLayer(*controller, "Push", LEFT_ARM | RIGHT_ARM | CHEST, {{"push", hands.push}});
    return controller;
}

} // namespace

std::shared_ptr<const AnimatorController> PlayerAnimatorController() {
    // The slot name matters as well as the clip: a character replaces the player's stance under
    // "Idle" but the ally's under "Waving".
    static const auto controller = MakeRunnerController({.name = "Player",
                                                         .idleSlot = "Idle",
                                                         .idleClip = Clips().locomotion.readyIdle,
                                                         .allyDeaths = false});
    return controller;
}

std::shared_ptr<const AnimatorController> AllyAnimatorController() {
    static const auto controller = MakeRunnerController({.name = "Ally",
                                                         .idleSlot = "Waving",
                                                         .idleClip = Clips().locomotion.waving,
                                                         .allyDeaths = true});
    return controller;
}

} // namespace content::characters
