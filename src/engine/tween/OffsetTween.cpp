/*
 * Applies the path's offset to the local value recorded at startup, so offsets do not add up from
 * step to step.
 */
#include "engine/tween/OffsetTween.h"

namespace engine {

OffsetTween::OffsetTween(Transform& transform, TransformChannel channel, OffsetPath path,
                         float duration)
    : TweenBase(duration), transform_(transform), channel_(channel), path_(std::move(path)) {
    // Linear, since the path already eases between its points. SetEase and SetTarget are unusable
    // here: their shared_from_this needs an owning pointer, which does not exist during
    // construction.
    SetDefaultEase(Ease::Linear);
    AssignTarget(transform);
}

void OffsetTween::Startup() {
    startPosition_ = transform_.localPosition();
    startRotation_ = transform_.localRotation();
    startScale_ = transform_.localScale();
}

void OffsetTween::Evaluate(float easedProgress, int /*loop*/) {
    const glm::vec3 offset = path_.At(easedProgress);
    switch (channel_) {
    case TransformChannel::Position:
        transform_.SetLocalPosition(startPosition_ + offset);
        break;
    case TransformChannel::Rotation:
        // Multiplied on the right, so the offset turns about the object's own axes.
        transform_.SetLocalRotation(startRotation_ * EulerToQuat(offset));
        break;
    case TransformChannel::Scale:
        transform_.SetLocalScale(startScale_ + offset);
        break;
    }
}

} // namespace engine
