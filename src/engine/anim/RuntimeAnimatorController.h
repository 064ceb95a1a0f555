#pragma once

#include <memory>

namespace engine {

class AnimationClip;
class AnimatorController;

// What an Animator plays: a controller's layers, parameters and states, and the clip that
// currently fills each of its clip slots.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    virtual const AnimatorController& definition() const = 0;
    // Empty for an unknown slot or a slot without a clip.
    virtual const std::shared_ptr<const AnimationClip>& clip(int slot) const = 0;
};

} // namespace engine
