/*
 * Turns the object every frame by its angles times speed and frame time; 90 degrees at speed 2
 * makes 90 degrees in half a second.
 */
#include "game/feedback/gameops/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game::Palvex::GameOps {

void Rotate::Update() {
    transform().Rotate(eulerAngles * speed * engine::Time::deltaTime(), engine::Space::Self);
}

} // namespace game::Palvex::GameOps
