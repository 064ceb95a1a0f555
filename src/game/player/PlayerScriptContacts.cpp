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

constexpr float kSawSlowSeconds = 0.8f;
constexpr float kSawThrowSpeed = 0.2f;
constexpr float kGloveThrowSpeed = 0.5f;
constexpr float kGloveThrowFraction = 0.1f;
constexpr float kGloveHitHeight = 1.5f;
constexpr float kBulletHitLift = 0.4f;
constexpr float kSawHitReach = 0.5f;
constexpr float kBoosterHeadStart = -0.5f;

} // namespace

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
    if (GCM::Instance != nullptr && GCM::Instance->gangMode) {
        return;
    }
    DieOf("bullet", false);
    const glm::vec3 bulletForward = bullet.transform().forward();
    bullet.gameObject().SetActive(false);
    FX::Play(&FX::bulletHitPS,
             BodyPosition() + glm::vec3(0.0f, kBulletHitLift, 0.0f) - bulletForward);
    FX::Play(&FX::beingHitClip);
    Haptics::HapticVibrate(3);
}

void PlayerScript::HitByCutter() {
    if (RemoteConfigsLoader::ABTestRemoteConfig.SawDontKill) {
        StartRoutine(DoSlow(kSawSlowSeconds));
    } else {
        DieOf("saw", true);
        PuppetFlyTranslator(transform().forward(), kSawThrowSpeed, 0.0f);
    }
    FX::Play(&FX::slap1, BodyPosition() + transform().forward() * kSawHitReach);
    FX::Play(&FX::beingHitClip);
    Haptics::HapticVibrate(3);
}

void PlayerScript::HitByGlove(engine::Collider& glove) {
    glm::vec3 at = BodyPosition();
    at.y = kGloveHitHeight;
    FX::Play(&FX::slap1, at);
    DieOf("glove", true);
    engine::Transform* const spring = glove.transform().parent();
    const glm::vec3 direction = spring != nullptr ? spring->forward() : glove.transform().forward();
    StartRoutine(PuppetFly(direction, kGloveThrowSpeed, kGloveThrowFraction));
    Haptics::HapticVibrate(3);
    FX::Play(&FX::beingHitClip);
}

void PlayerScript::TakeBooster(engine::Collider& booster) {
    booster.SetEnabled(false);
    if (!onFever) {
        StartSprint(kBoosterHeadStart);
    }
    Haptics::AccelerateHaptic();
    FX::Play(&FX::pickUpClip);
    StartRoutine(Accelerate());
}

void PlayerScript::TakeRamp(engine::Collider& ramp) {
    ramp.SetEnabled(false);
    // The ramp's own pop-up belongs to the ramp.
    if (actions.contact) {
        actions.contact(*this, "ramp", ramp);
    }
    StartRoutine(Jump());
}

} // namespace game
