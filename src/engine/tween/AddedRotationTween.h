#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/TweenBase.h"

namespace engine {

// Turns a transform by Euler angles on top of the rotation it starts with, about the world
// axes or its own, however many turns the angles hold.
class AddedRotationTween final : public TweenBase {
public:
    AddedRotationTween(Transform& transform, glm::vec3 eulerDegrees, bool aboutOwnAxes, bool local,
                       float duration);

protected:
    void Startup() override;
    void Evaluate(float easedProgress, int loop) override;

private:
    Transform& transform_;
    const glm::vec3 eulerDegrees_;
    const bool aboutOwnAxes_;
    const bool local_;
    glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace engine
