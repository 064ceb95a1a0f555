/*
 * Builds each tween from the same parts: a getter, a setter and an end value, handed to
 * OfComponent, which wraps both in a weak handle and makes the component the tween's target. The
 * public functions differ only in which value they read and write. The setters write the shared
 * component directly, so two tweens running on the same value overwrite each other, and the one
 * that steps last wins.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::Tween {

namespace {

// A tween of one value of a component, read and written through a weak handle, so a tween
// that outlives its component within a frame touches nothing.
template <class Owner, class Value, class Read, class Write>
TweenPtr OfComponent(Owner& owner, Value to, float duration, Read read, Write write) {
    // Both lambdas copy this handle instead of holding the reference, which would dangle once the
    // component is destroyed.
    const Ref<Owner> ref(owner);
    // With the component gone, the read gives a zero value and the write below does nothing.
    return To<Value>([ref, read] { return ref ? read(*ref.Get()) : Value{}; },
                     [ref, write](Value value) {
                         if (Owner* target = ref.Get()) {
                             write(*target, value);
                         }
                     },
                     to, duration)
        ->SetTarget(owner);
}

} // namespace

TweenPtr Fade(CanvasGroup& group, float to, float duration) {
    return OfComponent(
        group, to, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float value) { g.alpha = value; });
}

TweenPtr Fade(Graphic& graphic, float to, float duration) {
    return OfComponent(
        graphic, to, duration, [](Graphic& g) { return g.color.w; },
        [](Graphic& g, float value) { g.color.w = value; });
}

// The cast picks the Graphic overload; without it the call would choose this same function and
// recurse without end.
TweenPtr Fade(Image& image, float to, float duration) {
    return Fade(static_cast<Graphic&>(image), to, duration);
}

TweenPtr Fade(Text& text, float to, float duration) {
    return Fade(static_cast<Graphic&>(text), to, duration);
}

// Writes all four channels, alpha included, so it competes with a Fade running on the same
// graphic.
TweenPtr Color(Graphic& graphic, glm::vec4 to, float duration) {
    return OfComponent(
        graphic, to, duration, [](Graphic& g) { return g.color; },
        [](Graphic& g, glm::vec4 value) { g.color = value; });
}

TweenPtr TextColor(Text& text, glm::vec4 to, float duration) {
    return Color(text, to, duration);
}

TweenPtr FillAmount(Image& image, float to, float duration) {
    return OfComponent(
        image, to, duration, [](Image& i) { return i.fillAmount(); },
        [](Image& i, float value) { i.SetFillAmount(value); });
}

TweenPtr AnchorPos(RectTransform& rect, glm::vec2 to, float duration) {
    return OfComponent(
        rect, to, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, glm::vec2 value) { r.SetAnchoredPosition(value); });
}

// Each step writes back the y it finds at that moment, not the one at the start. An AnchorPosY
// tween can therefore run at the same time: with x moving to 100 while y moves to 40, the rect
// ends at (100, 40). An AnchorPos tween writes both axes and would override either.
TweenPtr AnchorPosX(RectTransform& rect, float to, float duration) {
    return OfComponent(
        rect, to, duration, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float value) {
            r.SetAnchoredPosition({value, r.anchoredPosition().y});
        });
}

TweenPtr AnchorPosY(RectTransform& rect, float to, float duration) {
    return OfComponent(
        rect, to, duration, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float value) {
            r.SetAnchoredPosition({r.anchoredPosition().x, value});
        });
}

TweenPtr SizeDelta(RectTransform& rect, glm::vec2 to, float duration) {
    return OfComponent(
        rect, to, duration, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, glm::vec2 value) { r.SetSizeDelta(value); });
}

} // namespace engine::Tween
