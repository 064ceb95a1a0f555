#pragma once

#include "engine/anim/RuntimeAnimatorController.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// One character's own copy of a controller: the same states and parameters, with some clip
// slots ("Idle", "Walking") playing other clips. The shared controller is never touched.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base);

    // Plays `clip` wherever the slot's clip played; an empty clip brings back the base's.
    void Set(std::string_view slot, std::shared_ptr<const AnimationClip> clip);
    // The clip the slot plays now, or null for an unknown or empty slot.
    const AnimationClip* Get(std::string_view slot) const;

    const AnimatorController& definition() const override;
    const std::shared_ptr<const AnimationClip>& clip(int slot) const override;

private:
    std::shared_ptr<const RuntimeAnimatorController> base_;
    std::vector<std::shared_ptr<const AnimationClip>> overrides_; // per slot; empty: the base's
};

} // namespace engine
