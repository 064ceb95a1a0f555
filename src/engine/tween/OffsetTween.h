#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/OffsetPath.h"
#include "engine/tween/TransformChannel.h"
#include "engine/tween/TweenBase.h"

namespace engine {

// Moves a transform's local position, rotation (Euler degrees) or scale along an offset path
// from where it started, ending exactly there: shakes and punches.
class OffsetTween final : public TweenBase {
public:
    OffsetTween(Transform& transform, TransformChannel channel, OffsetPath path, float duration);

protected:
    void Startup() override;
    void Evaluate(float easedProgress, int loop) override;

private:
    Transform& transform_;
    const TransformChannel channel_;
    const OffsetPath path_;
    glm::vec3 startPosition_{0.0f};
    glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 startScale_{1.0f};
};

} // namespace engine
