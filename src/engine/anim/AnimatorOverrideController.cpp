/*
 * Lays replacement clips over a base controller while states, layers and parameters still come
 * from the base. overrides_ has one entry per clip slot of the base's definition; Set fills an
 * entry found by slot name, and clip() answers from it or, when it is empty, asks the base. Get
 * goes through clip(), so it reports the same result playback sees.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Stands in for a missing base, so definition() and clip() can use base_ without a null check.
std::shared_ptr<const RuntimeAnimatorController> EmptyController() {
    static const auto empty = std::make_shared<const AnimatorController>("empty");
    return empty;
}

} // namespace

AnimatorOverrideController::AnimatorOverrideController(
    std::shared_ptr<const RuntimeAnimatorController> base)
    : base_(std::move(base)) {
    if (!base_) {
        spdlog::error("override controller made without a base controller; it plays nothing");
        base_ = EmptyController();
    }
    overrides_.resize(base_->definition().slots().size());
}

void AnimatorOverrideController::Set(std::string_view slot,
                                     std::shared_ptr<const AnimationClip> clip) {
    const int index = base_->definition().FindSlot(slot);
    if (index < 0) {
        spdlog::warn("controller '{}' has no clip slot '{}' to override",
                     base_->definition().name(), slot);
        return;
    }
    overrides_[static_cast<size_t>(index)] = std::move(clip);
}

const AnimationClip* AnimatorOverrideController::Get(std::string_view slot) const {
    return clip(base_->definition().FindSlot(slot)).get();
}

const AnimatorController& AnimatorOverrideController::definition() const {
    return base_->definition();
}

const std::shared_ptr<const AnimationClip>& AnimatorOverrideController::clip(int slot) const {
    // A slot of -1, as a failed name lookup gives, fails this range check and is left to the base,
    // which answers with an empty pointer.
    if (slot >= 0 && slot < static_cast<int>(overrides_.size()) &&
        overrides_[static_cast<size_t>(slot)]) {
        return overrides_[static_cast<size_t>(slot)];
    }
    return base_->clip(slot);
}

} // namespace engine
