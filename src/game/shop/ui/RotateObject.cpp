/*
 * Turns the object a little each frame, scaled by frame time so the speed doesn't depend on the
 * frame rate.
 */
#include "game/shop/ui/RotateObject.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <glm/gtc/quaternion.hpp>

namespace game::Palvex::Shop::UI {

void RotateObject::Update() {
    // A zero axis can't be normalized and would put NaN in the rotation.
    if (glm::length(rotateAxis) <= 0.0f) {
        return;
    }
    const float degrees = speed * engine::Time::deltaTime();
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(rotateAxis));
    transform().SetLocalRotation(transform().localRotation() * turn);
}

} // namespace game::Palvex::Shop::UI
