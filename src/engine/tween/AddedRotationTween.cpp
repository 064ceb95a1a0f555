/*
 * Builds each step's rotation from the one recorded at startup, so rounding does not pile up
 * between steps.
 */
#include "engine/tween/AddedRotationTween.h"

namespace engine {

AddedRotationTween::AddedRotationTween(Transform& transform, glm::vec3 eulerDegrees,
                                       bool aboutOwnAxes, bool local, float duration)
    : TweenBase(duration), transform_(transform), eulerDegrees_(eulerDegrees),
      aboutOwnAxes_(aboutOwnAxes), local_(local) {
    AssignTarget(transform);
}

void AddedRotationTween::Startup() {
    start_ = local_ ? transform_.localRotation() : transform_.rotation();
}

void AddedRotationTween::Evaluate(float easedProgress, int loop) {
    // Incremental loops carry on from the last: 90 degrees at loop 2, progress 0.5, adds 225
    // degrees.
    const float turns = loopType() == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    const glm::quat added = EulerToQuat(eulerDegrees_ * (easedProgress + turns));
    // Multiplying on the right turns about the object's own axes, on the left about the
    // surrounding space's.
    const glm::quat rotation = aboutOwnAxes_ ? start_ * added : added * start_;
    if (local_) {
        transform_.SetLocalRotation(rotation);
    } else {
        transform_.SetRotation(rotation);
    }
}

} // namespace engine
