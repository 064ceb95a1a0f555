/*
 * Derives a control's state from two pointer flags and its interactable switches, and fades its
 * graphic's tint towards that state's colour. The pointer handlers only set flags; Update works
 * out the state anew on each call, so a change to the switch, the colours or a canvas group needs
 * no notification. Start shows the first colour without a fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) {
        return false;
    }
    if (!rect_) {
        rect_ = GetComponent<RectTransform>();
    }
    // The walk starts at the control's own rectangle, so groups on the same object count too.
    for (const RectTransform* at = rect_.Get(); at != nullptr; at = at->parentRectTransform()) {
        bool stop = false;
        for (const CanvasGroup* group : at->parts().groups) {
            if (!group->enabled()) {
                continue;
            }
            if (!group->interactable) {
                return false;
            }
            // Only noted here, so the remaining groups on this object are still checked before the
            // walk ends.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) {
            break;
        }
    }
    return true;
}

Selectable::State Selectable::state() const {
    if (!IsInteractable()) {
        return State::Disabled;
    }
    // Both flags are needed: a pointer held down and moved off the control shows Normal, and
    // Pressed again when it comes back.
    if (pointerDown_ && pointerInside_) {
        return State::Pressed;
    }
    return pointerInside_ ? State::Highlighted : State::Normal;
}

Graphic* Selectable::target() const {
    if (Graphic* chosen = targetGraphic.Get()) {
        return chosen;
    }
    if (!ownGraphic_) {
        ownGraphic_ = GetComponent<Graphic>();
    }
    return ownGraphic_.Get();
}

glm::vec4 Selectable::StateColor(State state) const {
    switch (state) {
    case State::Highlighted:
        return colors.highlighted;
    case State::Pressed:
        return colors.pressed;
    case State::Disabled:
        return colors.disabled;
    case State::Normal:
        break;
    }
    return colors.normal;
}

void Selectable::Start() {
    fadeTo_ = fadeFrom_ = StateColor(state());
    // Counts the fade as finished, so the first Update does not start one.
    fadeElapsed_ = colors.fadeDuration;
    if (Graphic* graphic = target()) {
        graphic->SetTint(fadeTo_);
    }
}

void Selectable::Update() {
    Graphic* graphic = target();
    if (graphic == nullptr) {
        return;
    }
    const glm::vec4 wanted = StateColor(state());
    if (wanted != fadeTo_) {
        // Starts from the tint now shown rather than the old goal, so a state change in the middle
        // of a fade does not jump.
        fadeFrom_ = graphic->tint();
        fadeTo_ = wanted;
        fadeElapsed_ = 0.0f;
    }
    fadeElapsed_ += Time::unscaledDeltaTime();
    // With a duration of 0.1, 0.025 seconds in gives 0.25. A duration of zero goes straight to the
    // new colour and avoids the division.
    const float t = colors.fadeDuration > 0.0f
                        ? std::clamp(fadeElapsed_ / colors.fadeDuration, 0.0f, 1.0f)
                        : 1.0f;
    graphic->SetTint(glm::mix(fadeFrom_, fadeTo_, t));
}

void Selectable::OnDisable() {
    // Exit and release events may not reach a disabled control, so stale flags could leave it
    // highlighted or pressed when it is enabled again.
    pointerInside_ = false;
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(const PointerEventData& /*pointer*/) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(const PointerEventData& /*pointer*/) {
    pointerInside_ = false;
}

void Selectable::OnPointerDown(const PointerEventData& /*pointer*/) {
    pointerDown_ = true;
}

void Selectable::OnPointerUp(const PointerEventData& /*pointer*/) {
    pointerDown_ = false;
}

} // namespace engine
