/*
 * Keeps a list of registered animators and advances each of them once in the Navigation phase of a
 * frame. Every animator stores its own slot in the list, which makes removal constant-time, so
 * each move of an entry must update that slot. While the pass runs entries are only cleared or
 * appended, never moved.
 */
#include "engine/anim/AnimationService.h"

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void AnimationService::Add(Animator& animator) {
    if (animator.registered_) {
        return;
    }
    animator.registered_ = true;
    animator.serviceIndex_ = animators_.size();
    animators_.push_back(&animator);
}

void AnimationService::Remove(Animator& animator) {
    if (!animator.registered_) {
        return;
    }
    animator.registered_ = false;
    const size_t index = animator.serviceIndex_;
    if (advancing_) {
        // Handlers of animation events may disable animators mid-frame; the slot is cleared
        // now and the list closed up after the pass.
        animators_[index] = nullptr;
        removedWhileAdvancing_ = true;
        return;
    }
    Animator* last = animators_.back();
    // The last entry fills the gap and learns its new slot; order isn't kept.
    animators_[index] = last;
    last->serviceIndex_ = index;
    animators_.pop_back();
}

size_t AnimationService::animatorCount() const {
    // Slots cleared during a pass are still in the list and must not count.
    return static_cast<size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimationService::Compact() {
    std::erase(animators_, nullptr);
    for (size_t i = 0; i < animators_.size(); ++i) {
        animators_[i]->serviceIndex_ = i;
    }
    removedWhileAdvancing_ = false;
}

void AnimationService::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Navigation) {
        return;
    }
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    advancing_ = true;
    // By index and with the size read anew, because a handler may add animators and make the
    // vector reallocate. Those added mid-pass are stepped in the same frame.
    for (size_t i = 0; i < animators_.size(); ++i) {
        if (Animator* animator = animators_[i]) {
            animator->Advance(animator->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled
                                                                                         : scaled);
        }
    }
    advancing_ = false;
    if (removedWhileAdvancing_) {
        Compact();
    }
}

} // namespace engine
