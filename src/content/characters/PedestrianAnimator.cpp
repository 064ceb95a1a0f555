/*
 * Builds the one animator controller that pedestrians share and hands out the same const object on
 * each call. A Locomotion state blends idle, walk and run by "vel", and two further layers hold
 * knockdown reactions and leaps. Both of those start with a motionless "Empty" state and are
 * driven by triggers. The triggers are declared before the layers, because the layers refer to
 * them by name.
 */
#include "content/characters/CharacterAnimators.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/ControllerParts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

#include <string>

namespace content::characters {

namespace {

using engine::AnimatorController;
using engine::AnimatorParameterType;

// "vel" is the agent's speed: walkers hold 3, running cops 5, chasers more.
constexpr float WALK_VEL = 3.0f;
constexpr float RUN_VEL = 5.0f;

// A reaction is a three-step path: a trigger starts the fall, "stand" moves it to the matching
// stand-up clip, and that clip leads back to Empty. The transition out of the fall is given no
// exit time, so it is "stand" that decides how long the character stays down.
void AddReactionLayer(AnimatorController& controller) {
    const FallClips& clips = Clips().falls;
    const int layer = controller.AddLayer("Reactions");
    const int empty = controller.AddState(layer, {.name = "Empty"});
    const int fromFront = controller.AddState(
        layer, {.name = "Stand Up Front",
                .motion = controller.ClipMotion("Stand Up Front", clips.standFromFront)});
    const int fromBack = controller.AddState(
        layer, {.name = "Stand Up Back",
                .motion = controller.ClipMotion("Stand Up Back", clips.standFromBack)});
    // Standing up needs no trigger: at 90% of the clip it fades to Empty over 0.25.
    for (const int standUp : {fromFront, fromBack}) {
        controller.AddTransition(
            layer, {.from = standUp, .to = empty, .exitTime = 0.9f, .duration = 0.25f});
    }
    for (size_t index = 0; index < clips.reactL.size(); ++index) {
        // Names run "react0L", "react0R", "react1L" and so on. MakePedestrianController builds its
        // trigger names in the same way, so change both loops together.
        for (const char side : {'L', 'R'}) {
            const std::string name = "react" + std::to_string(index) + side;
            // The loop is bounded by reactL alone, so reactR and REACTION_ENDS_FACE_DOWN need at
            // least as many entries.
            const ClipPointer& clip = side == 'L' ? clips.reactL[index] : clips.reactR[index];
            const int react = AddTriggeredState(controller, layer, name, name, clip, 0.08f);
            controller.AddTransition(layer,
                                     {.from = react,
                                      .to = REACTION_ENDS_FACE_DOWN[index] ? fromFront : fromBack,
                                      .conditions = {controller.When("stand")},
                                      .duration = 0.2f});
        }
    }
}

// Nothing here leads back to Empty: the transitions added below leave the leap only for one of its
// two deaths.
void AddLeapLayer(AnimatorController& controller) {
    const FallClips& clips = Clips().falls;
    const int layer = controller.AddLayer("Leap");
    controller.AddState(layer, {.name = "Empty"});
    const int leap =
        AddTriggeredState(controller, layer, "jumpOver", "jumpOver", clips.jumpOver, 0.1f);
    // The rules read the leap's time until it passes 0.9, so it must still be playing then.
    for (const auto& [name, clip] :
         {std::pair{"jumpDeath1", clips.jumpDeath1}, std::pair{"jumpDeath2", clips.jumpDeath2}}) {
        const int death = controller.AddState(
            layer, {.name = name, .motion = controller.ClipMotion(clip->name(), clip)});
        // 0.92 lies just past the 0.9 the rules wait for, so lowering it below 0.9 would cut the
        // leap off before they are done with it.
        controller.AddTransition(layer, {.from = leap,
                                         .to = death,
                                         .conditions = {controller.When(name)},
                                         .exitTime = 0.92f,
                                         .duration = 0.1f});
    }
}

std::shared_ptr<const AnimatorController> MakePedestrianController() {
    const game::LocomotionClips& clips = Clips().locomotion;
    auto controller = std::make_shared<AnimatorController>("Pedestrian");
    controller->AddParameter("vel", AnimatorParameterType::Float, 0.0f);
    for (size_t index = 0; index < Clips().falls.reactL.size(); ++index) {
        for (const char side : {'L', 'R'}) {
            controller->AddParameter("react" + std::to_string(index) + side,
                                     AnimatorParameterType::Trigger);
        }
    }
    for (const char* trigger : {"stand", "jumpOver", "jumpDeath1", "jumpDeath2"}) {
        controller->AddParameter(trigger, AnimatorParameterType::Trigger);
    }
    const int base = controller->AddLayer("Base");
    // A "vel" of 1.5 lies halfway between the idle key at 0 and the walk key at 3, and 4 lies
    // halfway between walk and run.
    controller->AddState(
        base, {.name = "Locomotion",
               .motion = controller->BlendMotion("vel", {{0.0f, "Idle", clips.idles[0]},
                                                         {WALK_VEL, "Walking", clips.walks[2]},
                                                         {RUN_VEL, "Run Forward", clips.run}})});
    AddReactionLayer(*controller);
    AddLeapLayer(*controller);
    return controller;
}

} // namespace

std::shared_ptr<const AnimatorController> PedestrianAnimatorController() {
    // Built on the first call, which is also when the clips are fetched.
    static const auto controller = MakePedestrianController();
    return controller;
}

} // namespace content::characters
