/*
 * Clears the object's rotation once, then turns it every frame by an amount scaled with the frame
 * time.
 */
#include "game/feedback/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void Rotate::Awake() {
    // glm's quaternion constructor takes w first, so this is the identity.
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Rotate::Update() {
    transform().Rotate(RotationAxis * RotateSpeed * engine::Time::deltaTime(), engine::Space::Self);
}

} // namespace game
