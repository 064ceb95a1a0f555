#pragma once

#include "content/characters/PoseClip.h"

#include <string>

namespace engine {
class AnimatorController;
}

namespace content::characters {

// A state that plays `clip` through the slot of the same name when `trigger` is set, from
// whatever the layer is doing, and stays in it.
int AddTriggeredState(engine::AnimatorController& controller, int layer, const std::string& state,
                      const std::string& trigger, ClipPointer clip, float blendIn);

// As above, and the layer then goes back to `emptyState` from `exitTime` on.
int AddOneShot(engine::AnimatorController& controller, int layer, int emptyState,
               const std::string& state, const std::string& trigger, ClipPointer clip,
               float blendIn, float exitTime, float blendOut);

} // namespace content::characters
