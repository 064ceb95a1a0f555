/*
 * Turns a trigger contact into one of three deaths or a recruitment, chosen by the tag of the
 * touched object. The dead check at the top of OnTriggerEnter is the one guard the hit handlers
 * rely on, since none of them tests the flag again. Each handler calls Die and plays its own
 * effect and vibration.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/gang/GangAllyScript.h"
#include "game/gang/GangTuning.h"
#include "game/player/PlayerScript.h"

// What an ally runs into: hazards kill it, waiting or joined; a joined one recruits a waiting
// one it touches.
namespace game {

namespace tuning = GangTuning;

namespace {

int RandomDeath() {
    return engine::Random::Range(0, tuning::DEATH_CLIPS);
}

} // namespace

void GangAllyScript::OnTriggerEnter(engine::Collider& other) {
    if (dead) {
        return;
    }
    const std::string& tag = other.gameObject().tag;
    if (tag == "cutter") {
        HitBySaw(other);
    } else if (tag == "glove") {
        HitByGlove(other);
    } else if (tag == "bullet") {
        HitByBullet(other);
    } else if (tag == "ally") {
        // The search goes up through the parents, so the touched collider may sit on a child of
        // the ally.
        if (auto* ally = other.gameObject().GetComponentInParent<GangAllyScript>()) {
            Recruit(*ally);
        }
    }
}

void GangAllyScript::Recruit(GangAllyScript& other) {
    // When two allies touch, the call on the vacant one stops here and the joined one's does the
    // work. Two vacant or two joined allies change nothing.
    if (!other.vacant || other.dead || vacant || &other == this ||
        PlayerScript::Instance == nullptr) {
        return;
    }
    PlayerScript::Instance->AddAlly(other);
    Haptics::HapticVibrate(1);
    FX::Play(&FX::pickAlly);
}

void GangAllyScript::HitBySaw(engine::Collider& saw) {
    glm::vec3 at = (transform().position() + saw.transform().position()) * 0.5f;
    // The midpoint counts only sideways and lengthways; its height is replaced by a fixed one.
    at.y = tuning::HIT_HEIGHT;
    FX::Play(&FX::slap1, at);
    Die(RandomDeath());
    Haptics::HapticVibrate(1);
    FX::Play(&FX::beingHitClip);
}

void GangAllyScript::HitByGlove(engine::Collider& glove) {
    glm::vec3 at = BodyPosition();
    at.y = tuning::HIT_HEIGHT;
    FX::Play(&FX::slap1, at);
    Die(RandomDeath());
    const engine::Transform* const spring = glove.transform().parent();
    const glm::vec3 direction = spring != nullptr ? spring->forward() : glove.transform().forward();
    StartRoutine(PuppetFly(direction, tuning::GLOVE_THROW_SPEED, tuning::GLOVE_THROW_FRACTION));
    Haptics::HapticVibrate(1);
    FX::Play(&FX::beingHitClip);
}

void GangAllyScript::HitByBullet(engine::Collider& bullet) {
    Die(0);
    const glm::vec3 bulletForward = bullet.transform().forward();
    bullet.gameObject().SetActive(false);
    // Subtracting the bullet's forward puts the effect one unit back towards where the shot came
    // from.
    FX::Play(&FX::bulletHitPS,
             BodyPosition() + glm::vec3(0.0f, tuning::BULLET_HIT_LIFT, 0.0f) - bulletForward);
    Haptics::HapticVibrate(1);
    FX::Play(&FX::beingHitClip);
}

} // namespace game
