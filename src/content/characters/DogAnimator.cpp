/*
 * Builds the dog's controller once and shares it: three looping states on one layer, chosen by two
 * flags. The caller sets isWalking and isRunning, and the transitions below pick the state for
 * each combination of them.
 */
#include "content/characters/CharacterAnimators.h"
#include "content/characters/CharacterClips.h"
#include "engine/anim/AnimatorController.h"

namespace content::characters {

namespace {

std::shared_ptr<const engine::AnimatorController> MakeDogController() {
    using engine::AnimatorParameterType;
    const DogClips& clips = Clips().dog;
    auto controller = std::make_shared<engine::AnimatorController>("Dog");
    controller->AddParameter("isWalking", AnimatorParameterType::Bool);
    controller->AddParameter("isRunning", AnimatorParameterType::Bool);
    const int layer = controller->AddLayer("Base");
    const int idle = controller->AddState(
        layer, {.name = "Idle", .motion = controller->ClipMotion("Idle", clips.idle)});
    const int walk = controller->AddState(
        layer, {.name = "Walk", .motion = controller->ClipMotion("Walk", clips.walk)});
    const int run = controller->AddState(
        layer, {.name = "Run", .motion = controller->ClipMotion("Run", clips.run)});
    // Every transition out of a state other than the one into Run also asks for notRunning. With
    // both flags set, only the transition to Run can pass, so the dog cannot flip between Walk and
    // Run.
    const auto walking = controller->When("isWalking");
    const auto notWalking = controller->WhenNot("isWalking");
    const auto running = controller->When("isRunning");
    const auto notRunning = controller->WhenNot("isRunning");
    // Running wins over walking when both are set.
    controller->AddTransition(layer, {.to = run, .conditions = {running}, .duration = 0.15f});
    controller->AddTransition(
        layer, {.from = idle, .to = walk, .conditions = {walking, notRunning}, .duration = 0.2f});
    controller->AddTransition(
        layer,
        {.from = walk, .to = idle, .conditions = {notWalking, notRunning}, .duration = 0.2f});
    // Dropping isRunning while isWalking stays set slows the dog to a walk without passing through
    // Idle.
    controller->AddTransition(
        layer, {.from = run, .to = walk, .conditions = {walking, notRunning}, .duration = 0.2f});
    // Both flags off; the blend is a little longer than the others, as the pose has further to
    // settle.
    controller->AddTransition(
        layer,
        {.from = run, .to = idle, .conditions = {notWalking, notRunning}, .duration = 0.25f});
    return controller;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> DogAnimatorController() {
    static const auto controller = MakeDogController();
    return controller;
}

} // namespace content::characters
