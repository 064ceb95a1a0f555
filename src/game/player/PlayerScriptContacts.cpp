/*
 * Sorts what the player's trigger touches by tag and turns each contact into its result. Hazards
 * kill, slow or throw the player through DieOf and the movement routines, boosters and ramps start
 * a sprint or a jump, and the other known tags are passed to the actions.contact hook. Nothing is
 * handled once the player is dead or has crossed the line.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/player/PlayerScript.h"

#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr float SAW_SLOW_SECONDS = 0.8f;
constexpr float SAW_THROW_SPEED = 0.2f;
constexpr float GLOVE_THROW_SPEED = 0.5f;
constexpr float GLOVE_THROW_FRACTION = 0.1f;
constexpr float GLOVE_HIT_HEIGHT = 1.5f;
constexpr float BULLET_HIT_LIFT = 0.4f;
constexpr float SAW_HIT_REACH = 0.5f;
constexpr float BOOSTER_HEAD_START = -0.5f;

} // namespace

// Uses the second entry of mainRigidBodies when there is one, else the player's own transform, so
// hit effects have a position either way.
glm::vec3 PlayerScript::BodyPosition() const {
    if (mainRigidBodies.size() > 1 && mainRigidBodies[1]) {
        return mainRigidBodies[1]->transform().position();
    }
    return transform().position();
}

void PlayerScript::OnTriggerEnter(engine::Collider& other) {
    if (dead || crossedLine) {
        return;
    }
    const std::string& tag = other.gameObject().tag;
    if (tag == "bullet" || tag == "cutter" || tag == "glove") {
        // A fever makes the player immune to every hazard.
        if (onFever) {
            return;
        }
        if (tag == "bullet") {
            HitByBullet(other);
        } else if (tag == "cutter") {
            HitByCutter();
        } else {
            HitByGlove(other);
        }
        return;
    }
    if (tag == "booster") {
        TakeBooster(other);
    } else if (tag == "ramp") {
        TakeRamp(other);
    } else if (tag == "interactable" || tag == "ally" || tag == "bonus" || tag == "rail" ||
               tag == "Floor") {
        // The hook gets every tag in this group; only an interactable also has feedback of its own
        // here.
        if (actions.contact) {
            actions.contact(*this, tag, other);
        }
        if (tag == "interactable") {
            FX::Play(&FX::boxFall);
            Haptics::HapticRigid();
        }
    }
}

void PlayerScript::HitByBullet(engine::Collider& bullet) {
    // In gang mode the bullet is ignored outright: it stays active and no effect plays.
    if (GCM::Instance != nullptr && GCM::Instance->gangMode) {
        return;
    }
    DieOf("bullet", false);
    const glm::vec3 bulletForward = bullet.transform().forward();
    bullet.gameObject().SetActive(false);
    // The spot is lifted by 0.4 and set back against the bullet's flight: a body at (0, 1, 10) hit
    // by a forward of (0, 0, -1) gives (0, 1.4, 11).
    FX::Play(&FX::bulletHitPS,
             BodyPosition() + glm::vec3(0.0f, BULLET_HIT_LIFT, 0.0f) - bulletForward);
    FX::Play(&FX::beingHitClip);
    Haptics::HapticVibrate(3);
}

void PlayerScript::HitByCutter() {
    // SawDontKill trades death for a slowdown of SAW_SLOW_SECONDS; the impact feedback below plays
    // in both cases.
    if (RemoteConfigsLoader::ABTestRemoteConfig.SawDontKill) {
        StartRoutine(DoSlow(SAW_SLOW_SECONDS));
    } else {
        DieOf("saw", true);
        PuppetFlyTranslator(transform().forward(), SAW_THROW_SPEED, 0.0f);
    }
    FX::Play(&FX::slap1, BodyPosition() + transform().forward() * SAW_HIT_REACH);
    FX::Play(&FX::beingHitClip);
    Haptics::HapticVibrate(3);
}

void PlayerScript::HitByGlove(engine::Collider& glove) {
    // Keeps the body's x and z at a fixed height, and is read before DieOf can switch the puppet
    // on.
    glm::vec3 at = BodyPosition();
    at.y = GLOVE_HIT_HEIGHT;
    FX::Play(&FX::slap1, at);
    DieOf("glove", true);
    engine::Transform* const spring = glove.transform().parent();
    // The parent's forward sets the direction of the throw; a glove without a parent uses its own.
    const glm::vec3 direction = spring != nullptr ? spring->forward() : glove.transform().forward();
    StartRoutine(PuppetFly(direction, GLOVE_THROW_SPEED, GLOVE_THROW_FRACTION));
    Haptics::HapticVibrate(3);
    FX::Play(&FX::beingHitClip);
}

void PlayerScript::TakeBooster(engine::Collider& booster) {
    // Disabling the collider first keeps one booster from being taken twice. During a fever the
    // sprint is left alone, but Accelerate still runs.
    booster.SetEnabled(false);
    if (!onFever) {
        StartSprint(BOOSTER_HEAD_START);
    }
    Haptics::AccelerateHaptic();
    FX::Play(&FX::pickUpClip);
    StartRoutine(Accelerate());
}

void PlayerScript::TakeRamp(engine::Collider& ramp) {
    // Off at once, so the same ramp cannot start a second Jump.
    ramp.SetEnabled(false);
    // The ramp's own pop-up belongs to the ramp.
    if (actions.contact) {
        actions.contact(*this, "ramp", ramp);
    }
    StartRoutine(Jump());
}

} // namespace game
