/*
 * Captures the start value once, works out the destination from it, and on each evaluation pushes
 * a blend of the two through the setter. Startup has to run before Evaluate, because both ends
 * hold default values until then.
 */
#include "engine/tween/ValueTween.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

template <class T> T Offset(const T& from, const T& by) {
    return from + by;
}

// Multiplying on the right applies the offset in the start rotation's own frame; normalising
// removes rounding drift from the product.
glm::quat Offset(const glm::quat& from, const glm::quat& by) {
    return glm::normalize(from * by);
}

// Each finished loop adds a whole span: from 2 to 5 at progress 0.5 after two loops gives 2 + 3 *
// 2.5 = 9.5.
template <class T> T Interpolate(const T& from, const T& to, float progress, float loopsBefore) {
    return from + (to - from) * (progress + loopsBefore);
}

// Rotations take the short way round; incremental loops do not apply to them.
glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float progress,
                      float /*loopsBefore*/) {
    return glm::normalize(glm::slerp(from, to, progress));
}

} // namespace

template <TweenValue T>
ValueTween<T>::ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                          float duration)
    : TweenBase(duration), getter_(std::move(getter)), setter_(std::move(setter)),
      endValue_(endValue) {}

template <TweenValue T> void ValueTween<T>::Startup() {
    from_ = getter_ ? getter_() : endValue_;
    to_ = relative() ? Offset(from_, endValue_) : endValue_;
}

template <TweenValue T> void ValueTween<T>::Evaluate(float easedProgress, int loop) {
    if (!setter_) {
        return;
    }
    const float loopsBefore = loopType() == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    setter_(Interpolate(from_, to_, easedProgress, loopsBefore));
}

// The template bodies are visible only here, so a type added to TweenValue must also be
// instantiated here to link.
template class ValueTween<float>;
template class ValueTween<glm::vec2>;
template class ValueTween<glm::vec3>;
template class ValueTween<glm::vec4>;
template class ValueTween<glm::quat>;

} // namespace engine
