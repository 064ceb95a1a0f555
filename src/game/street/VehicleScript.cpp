/*
 * Moves a car one way along the street. Set fixes direction, speed and end point once from the
 * player and level as they are then, and Drive waits for the player before stepping the car frame
 * by frame.
 */
#include "game/street/VehicleScript.h"

#include "engine/core/Transform.h"
#include "game/street/HazardTuning.h"
#include "game/street/StreetContext.h"

#include <algorithm>
#include <cmath>

namespace game {

void VehicleScript::Set() {
    float playerZ = 0.0f;
    StreetContext::PlayerZ(playerZ);
    // A player at z 10 and a car at 40 give -30, so the car drives toward 0. A tie counts as +1.
    sign = playerZ - transform().position().z >= 0.0f ? 1.0f : -1.0f;
    const float playerSpeed = StreetContext::PlayerSpeed();
    speed = sign > 0.0f ? playerSpeed * VEHICLE_CATCH_UP * VEHICLE_SPEED_SHARE
                        : playerSpeed * VEHICLE_SPEED_SHARE;
    float length = 0.0f;
    StreetContext::StreetLength(length);
    finishZ = sign > 0.0f ? length : 0.0f;
    transform().SetLocalEulerAngles({0.0f, sign > 0.0f ? 0.0f : 180.0f, 0.0f});
    StartRoutine(Drive());
}

engine::Routine VehicleScript::Drive() {
    float playerZ = 0.0f;
    // Without a player the car keeps waiting.
    while (!StreetContext::PlayerZ(playerZ) ||
           std::abs(transform().position().z - playerZ) > VEHICLE_WAKE_DISTANCE) {
        co_await engine::NextFrame();
    }
    // Parks exactly at its end rather than one step past it.
    while (sign * (finishZ - transform().position().z) > 0.0f) {
        glm::vec3 position = transform().position();
        const float left = std::abs(finishZ - position.z);
        // With 0.3 left and a speed of 0.5, the step is 0.3.
        position.z += sign * std::min(speed, left);
        transform().SetPosition(position);
        co_await engine::NextFrame();
    }
}

} // namespace game
