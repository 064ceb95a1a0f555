/*
 * Bobs the object on a sine wave around the height it had at Start, by margin either way. At 5
 * degrees a frame, one full bob takes 72 frames.
 */
#include "game/hud/ArrowScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <glm/glm.hpp>

namespace game {

void ArrowScript::Start() {
    yPos = transform().localPosition().y;
}

void ArrowScript::Update() {
    glm::vec3 position = transform().localPosition();
    position.y = yPos + std::sin(glm::radians(static_cast<float>(angleCounter))) * margin;
    transform().SetLocalPosition(position);
    angleCounter = (angleCounter + angleSpeed) % 360;
}

} // namespace game
