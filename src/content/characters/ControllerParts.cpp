/*
 * Adds a clip to an animator layer as a state entered by a trigger; the one-shot form builds on
 * the first and adds a way back out.
 */
#include "content/characters/ControllerParts.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace content::characters {

int AddTriggeredState(engine::AnimatorController& controller, int layer, const std::string& state,
                      const std::string& trigger, ClipPointer clip, float blendIn) {
    // The slot is named after the clip; a null clip falls back to the state's name.
    const std::string slot = clip ? clip->name() : state;
    const int index =
        controller.AddState(layer, {.name = state, .motion = controller.ClipMotion(slot, clip)});
    // No source state is given, so this can fire from anywhere in the layer.
    controller.AddTransition(
        layer, {.to = index, .conditions = {controller.When(trigger)}, .duration = blendIn});
    return index;
}

int AddOneShot(engine::AnimatorController& controller, int layer, int emptyState,
               const std::string& state, const std::string& trigger, ClipPointer clip,
               float blendIn, float exitTime, float blendOut) {
    const int index =
        AddTriggeredState(controller, layer, state, trigger, std::move(clip), blendIn);
    // No condition here: the exit time alone ends the state.
    controller.AddTransition(
        layer, {.from = index, .to = emptyState, .exitTime = exitTime, .duration = blendOut});
    return index;
}

} // namespace content::characters
