/*
 * Computes the position afresh from the total elapsed time each frame, so frame rate does not
 * build up error. Start must record the origin and phase first.
 */
#include "game/environment/EnvMover.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/player/PlayerScript.h"

#include <cmath>

namespace game {

void EnvMover::Start() {
    start_ = transform().position();
    startEuler_ = transform().eulerAngles();
    // Neighbours bob out of step, without a random draw that would shift the level's sequence.
    phase_ = start_.x * 0.37f + start_.z * 0.11f;
}

glm::vec3 EnvMover::PositionAt(const float seconds) const {
    glm::vec3 travelled = velocity * seconds;
    const float speed = glm::length(velocity);
    // Only the drift wraps: at speed 2 with a loop of 10, second 6 gives 12, wrapped to 2. Testing
    // the speed avoids dividing by zero.
    if (loopDistance > 0.0f && speed > 0.0f) {
        travelled = velocity / speed * std::fmod(speed * seconds, loopDistance);
    }
    const float bob = bobHeight * std::sin(bobSpeed * seconds + phase_);
    return start_ + travelled + glm::vec3(0.0f, bob, 0.0f);
}

void EnvMover::Update() {
    seconds_ += engine::Time::deltaTime();
    glm::vec3 position = PositionAt(seconds_);
    if (followPlayer && PlayerScript::Instance != nullptr) {
        // Added after the wrap, so looping stays relative to the player.
        position.z += PlayerScript::Instance->transform().position().z;
    }
    transform().SetPosition(position);
    if (spinSpeed != 0.0f) {
        transform().SetEulerAngles(startEuler_ + glm::vec3(0.0f, spinSpeed * seconds_, 0.0f));
    }
}

} // namespace game
