/*
 * Turns a barrel from a trigger volume into a loose physics body when the player enters it, then
 * sets it off by distance rather than by time. OnPlayerEntered arms it and remembers the player's
 * transform, Update holds it within the street's width and checks the gap, and Explode swaps the
 * visual for the effect and kills nearby pedestrians. `_triggered` marks the armed stretch;
 * `exploded_` outlasts it, so a spent barrel cannot be kicked again.
 */
#include "game/street/ExplosiveElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/feedback/MaterialEmissionColorAnim.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/HazardTuning.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/vector_angle.hpp>

namespace game {

namespace {

constexpr glm::vec3 FORWARD{0.0f, 0.0f, 1.0f};

} // namespace

glm::vec3 ExplosiveElement::KickDirection(const glm::vec3 kick) {
    const float length = glm::length(kick);
    // A barrel exactly at the player's position has no direction, and dividing by its length would
    // give NaN.
    if (length == 0.0f) {
        return FORWARD;
    }
    const glm::vec3 along = kick / length;
    if (glm::degrees(glm::angle(along, FORWARD)) <= BARREL_STRAIGHT_DEGREES) {
        return along;
    }
    glm::vec3 axis = glm::cross(FORWARD, along);
    // Straight back: any axis square to +z turns it, the vertical keeps it on the street.
    axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(0.0f, 1.0f, 0.0f);
    // The turn is about 5 degrees whatever the kick's angle: a kick 8 degrees off +z is kept as it
    // is, one 40 degrees off leaves at about 5 degrees to the same side.
    return glm::angleAxis(BARREL_WIDE_TURN_RADIANS, axis) * FORWARD;
}

void ExplosiveElement::OnPlayerEntered(PlayerScript& player) {
    if (_triggered || exploded_) {
        return;
    }
    _triggered = true;
    _playerTr = engine::Ref<engine::Transform>(&player.transform());
    if (Col) {
        Col->SetTrigger(false);
    }
    const glm::vec3 playerPosition = player.transform().position();
    const glm::vec3 direction = KickDirection(transform().position() - playerPosition);
    if (Body) {
        // A kinematic body ignores forces, so this has to come before the push.
        Body->SetKinematic(false);
        Body->SetMass(BARREL_MASS);
        Body->AddForceAtPosition(direction * BARREL_KICK_FORCE +
                                     glm::vec3(0.0f, BARREL_KICK_LIFT, 0.0f),
                                 playerPosition, engine::ForceMode::Force);
    }
    const int layer = engine::LayerMask::NameToLayer(KICKED_LAYER);
    if (layer >= 0) {
        gameObject().layer = layer;
    }
    if (TriggeredFX) {
        TriggeredFX->SetEnabled(true);
    }
}

void ExplosiveElement::Update() {
    if (!_triggered) {
        return;
    }
    glm::vec3 position = transform().position();
    if (LevelScript::Instance != nullptr) {
        // The pivot stays within half the width of the centre line: a width of 9 allows x from
        // -4.5 to 4.5.
        const float half = LevelScript::Instance->width / 2.0f;
        const float clamped = std::clamp(position.x, -half, half);
        if (clamped != position.x) {
            position.x = clamped;
            transform().SetPosition(position);
        }
    }
    // The player must be ahead by more than the fuse distance: a barrel at z 20 goes off once the
    // player is beyond z 25.5.
    if (_playerTr && _playerTr->position().z > position.z + BARREL_FUSE_DISTANCE) {
        Explode();
        _triggered = false;
    }
}

void ExplosiveElement::Explode() {
    exploded_ = true;
    if (FX) {
        FX->SetActive(true);
    }
    if (Visual) {
        Visual->SetActive(false);
    }
    if (Col) {
        Col->SetEnabled(false);
    }
    // Without its volume the body would fall through the street for ever.
    if (Body) {
        Body->SetKinematic(true);
    }
    if (PlayerScript::Instance != nullptr) {
        PlayerScript::Instance->KillPedsAround(transform().position(), BARREL_BLAST_RADIUS);
    }
}

} // namespace game
