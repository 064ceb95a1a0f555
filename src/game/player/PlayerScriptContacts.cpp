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

void PlayerScript::PlayOnMain(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (FX::Instance != nullptr && clip) {
        FX::Instance->mainSource.Play(clip);
    }
}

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
            if (FX::Instance != nullptr) {
                PlayOnMain(FX::Instance->boxFall);
            }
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
    if (FX::Instance != nullptr) {
        FX::Instance->bulletHitPS.Play(BodyPosition() + glm::vec3(0.0f, kBulletHitLift, 0.0f) -
                                       bulletForward);
        PlayOnMain(FX::Instance->beingHitClip);
    }
    Haptics::HapticVibrate(3);
}

void PlayerScript::HitByCutter() {
    if (RemoteConfigsLoader::ABTestRemoteConfig.SawDontKill) {
        StartRoutine(DoSlow(kSawSlowSeconds));
    } else {
        DieOf("saw", true);
        PuppetFlyTranslator(transform().forward(), kSawThrowSpeed, 0.0f);
    }
    if (FX::Instance != nullptr) {
        FX::Instance->slap1.Play(BodyPosition() + transform().forward() * kSawHitReach);
        PlayOnMain(FX::Instance->beingHitClip);
    }
    Haptics::HapticVibrate(3);
}

void PlayerScript::HitByGlove(engine::Collider& glove) {
    if (FX::Instance != nullptr) {
        glm::vec3 at = BodyPosition();
        at.y = kGloveHitHeight;
        FX::Instance->slap1.Play(at);
    }
    DieOf("glove", true);
    engine::Transform* const spring = glove.transform().parent();
    const glm::vec3 direction = spring != nullptr ? spring->forward() : glove.transform().forward();
    StartRoutine(PuppetFly(direction, kGloveThrowSpeed, kGloveThrowFraction));
    Haptics::HapticVibrate(3);
    if (FX::Instance != nullptr) {
        PlayOnMain(FX::Instance->beingHitClip);
    }
}

void PlayerScript::TakeBooster(engine::Collider& booster) {
    booster.SetEnabled(false);
    if (!onFever) {
        StartSprint(kBoosterHeadStart);
    }
    Haptics::AccelerateHaptic();
    if (FX::Instance != nullptr) {
        PlayOnMain(FX::Instance->pickUpClip);
    }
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
