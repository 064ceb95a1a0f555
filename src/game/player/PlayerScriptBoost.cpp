/*
 * Turns felled pedestrians into fire, and fire, sprints, boosters, stumbles and jumps into speed,
 * animation, particles and sound. GainFire fills the gauge and at full starts StartFever, which
 * drains it over the fever's length. Fever and sprint set the boost fraction, while booster,
 * stumble and jump each overwrite accExtra and return it to zero. The flags onFever, sprinting,
 * accelerating, slowing and jumping keep a routine from running twice, so each must fall before
 * its routine can start again. On the finish run onBonus cuts a fever short and lets the boost
 * fraction drive the gauge.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/AB.h"
#include "game/core/GCM.h"
#include "game/core/GeneralScript.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <glm/gtx/compatibility.hpp>
#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr float FEVER_SECONDS = 2.5f;
constexpr float STRETCHED_FEVER_SECONDS = 4.0f;
constexpr float STRETCHED_SLAP_REACH = 4.0f;
constexpr float STRETCHED_HIT_REACH = 2.5f;
constexpr float NORMAL_SLAP_REACH = 2.0f;
constexpr float FEVER_BUZZ_SECONDS = 0.1f;
constexpr float STRETCHED_ARM_SCALE = 2.0f;
constexpr float RELAXED_ARM_SCALE = 1.1f;
constexpr float ARM_SCALE_RATE = 0.2f;
constexpr float ARM_RELAX_SECONDS = 2.0f;
constexpr float STUMBLE_RUN_MULT = 0.6f;
constexpr float STUMBLE_BRAKE = 0.25f;
constexpr float RAIL_RAY_LIFT = 1.0f;
constexpr float RAIL_RAY_LENGTH = 2.0f;
constexpr float RAIL_CLEARANCE = 0.08f;
constexpr float FULL_GAUGE = 1.0f;

// The first check that holds wins, so the order matters. Both 4 and -1 leave FireGain without a
// stage multiplier.
int Stage() {
    if (GCM::LS0()) {
        return 0;
    }
    if (GCM::LS1()) {
        return 1;
    }
    if (GCM::LS2()) {
        return 2;
    }
    if (GCM::LS3()) {
        return 3;
    }
    return GCM::LS4() ? 4 : -1;
}

void SetLocalY(engine::Transform* transform, const float y) {
    if (transform == nullptr) {
        return;
    }
    glm::vec3 position = transform->localPosition();
    position.y = y;
    transform->SetLocalPosition(position);
}

void SetMaterialAlpha(const std::shared_ptr<engine::Material>& material, const float alpha) {
    if (material) {
        material->color.w = alpha;
    }
}

} // namespace

// The factors multiply, so their order is free. A cop at stage 0 in gang mode gives 0.15 * 1.2 *
// 0.75 = 0.135, while a plain pedestrian with no modifiers gives 0.065, so sixteen of them fill an
// empty gauge. Special type 1 outranks the cop value when both apply.
float PlayerScript::FireGain(const FireGainContext& context) {
    float gain = context.specialType == 1 ? 0.2f : context.cop ? 0.15f : 0.065f;
    static constexpr float STAGE_MULTIPLIERS[] = {1.2f, 1.15f, 1.1f, 1.05f};
    if (context.stage >= 0 && context.stage < 4) {
        gain *= STAGE_MULTIPLIERS[context.stage];
    }
    if (context.adaptiveDifficulty && context.difficulty >= 4) {
        gain *= context.difficulty == 4 ? 0.86f : 0.82f;
    }
    if (context.gangMode) {
        gain *= 0.75f;
    }
    if (context.bossMode) {
        gain *= 0.3f;
    }
    if (context.bonusMode) {
        gain *= 0.8f;
    }
    return gain;
}

void PlayerScript::GainFire(const PedestrianScript& ped) {
    FireGainContext context;
    context.specialType = ped.specialType;
    context.cop = ped.cop;
    context.stage = Stage();
    context.adaptiveDifficulty = AB::AdaptiveDifficulty();
    context.difficulty = GCM::currentDifficultyLevel();
    if (GCM::Instance != nullptr) {
        context.gangMode = GCM::Instance->gangMode;
        context.bossMode = GCM::Instance->bossMode;
        context.bonusMode = GCM::Instance->bonusMode;
    }
    SetFire(fire() + FireGain(context));
    // SetFire clamps, so 0.95 plus 0.065 arrives here as exactly 1. During a fever the extra
    // StartFever returns at its guard.
    if (fire() >= FULL_GAUGE) {
        StartRoutine(StartFever());
    }
}

void PlayerScript::ApplyBoostVisuals() {
    const float value = extraSpeedNormalized();
    // A boost of zero leaves the last strengths in place; stopping the effects is up to
    // PlaySprintPS.
    if (value <= 0.0f) {
        return;
    }
    // On the finish run the strength follows the boost but is held back until the fever effect has
    // fired: 0.9 gives 0.6, hence an emission multiplier of 56. Elsewhere it is fixed, 0.7 in a
    // fever and 0.4 otherwise.
    const float strength = onBonus ? value / (feverOnce ? 1.0f : 1.5f) : onFever ? 0.7f : 0.4f;
    if (trails && trails->present()) {
        trails->emissionModule->rateOverTime.multiplier = glm::lerp(20.0f, 80.0f, strength);
        trails->mainModule->startSpeed.multiplier = glm::lerp(10.0f, 30.0f, strength);
        trails->mainModule->startSize.multiplier = glm::lerp(0.04f, 0.12f, strength);
    }
    if (whiteSmokes && whiteSmokes->present()) {
        whiteSmokes->mainModule->startSize.multiplier = glm::lerp(0.6f, 1.6f, strength);
    }
    if (LevelScript::Instance != nullptr) {
        SetMaterialAlpha(LevelScript::Instance->sprintTrailMat, glm::lerp(0.2f, 1.0f, strength));
        SetMaterialAlpha(LevelScript::Instance->whiteSmokesMat, glm::lerp(0.2f, 1.0f, strength));
    }
    if (!onBonus) {
        return;
    }
    if (anim) {
        // The boost adds up to 0.5 on top of runAnimMult, so a strength of 0.6 with runAnimMult at
        // 1 gives 1.3.
        anim->SetFloat("fastRunMult", glm::lerp(1.0f, 1.5f, strength) + runAnimMult - 1.0f);
    }
    SetFire(value);
    // The threshold sits just under 1 so that a sum of small float steps still reaches it;
    // feverOnce limits this branch to one firing.
    if (!feverOnce && value >= 0.99f && !RemoteConfigsLoader::ABTestRemoteConfig.TapEnding) {
        feverOnce = true;
        SwitchFeverFX(true);
    }
}

engine::Routine PlayerScript::StartFever() {
    if (onFever) {
        co_return;
    }
    // Raised before anything else because Sprint and DoSlow refuse to start on it, and a running
    // sprint loop leaves without resetting the boost set below.
    onFever = true;
    const bool stretch = AB::StretchFever();
    SwitchFeverFX(true);
    float duration = FEVER_SECONDS;
    SetExtraSpeedNormalized(FEVER_BOOST);
    float buzzTimer = 0.0f;
    if (stretch) {
        maxSlapDstX = STRETCHED_SLAP_REACH;
        hitMaxDst = STRETCHED_HIT_REACH;
        duration = STRETCHED_FEVER_SECONDS;
    }
    float feverElapsed = 0.0f;
    while (feverElapsed < duration && !onBonus) {
        // The gauge doubles as the fever's clock: 1.25 of 2.5 seconds in, it shows 0.5. Fire
        // gained meanwhile is overwritten here on the next frame.
        SetFire(1.0f - feverElapsed / duration);
        feverElapsed += engine::Time::smoothDeltaTime();
        if (buzzTimer > FEVER_BUZZ_SECONDS) {
            buzzTimer = 0.0f;
            Haptics::HapticVibrate(0);
        }
        buzzTimer += engine::Time::deltaTime();
        if (stretch) {
            ScaleArms(STRETCHED_ARM_SCALE);
        }
        co_await engine::NextFrame();
    }
    // Has to fall before the StartSprint below, which would otherwise return at Sprint's fever
    // guard.
    onFever = false;
    SwitchFeverFX(false);
    SetExtraSpeedNormalized(0.0f);
    if (stretch) {
        maxSlapDstX = NORMAL_SLAP_REACH;
        hitMaxDst = hitMaxDstDef;
        StartRoutine(RelaxArms());
    }
    if (GCM::Instance != nullptr && GCM::Instance->bonusMode) {
        StartSprint(0.0f);
    }
}

void PlayerScript::ScaleArms(const float target) {
    // The clamp keeps the step from overshooting the target. Each call covers a share of the
    // remaining distance: at 0.2, arms at 1 heading for 2 go to 1.2, then 1.36. Only the x scale
    // is read, and it is applied to all three axes.
    const float amount = std::clamp(ARM_SCALE_RATE * GCM::sfm, 0.0f, 1.0f);
    for (const auto& arm : arms) {
        if (arm) {
            arm->SetLocalScale(glm::vec3(glm::lerp(arm->localScale().x, target, amount)));
        }
    }
}

engine::Routine PlayerScript::RelaxArms() {
    float relaxElapsed = 0.0f;
    while (relaxElapsed < ARM_RELAX_SECONDS) {
        ScaleArms(RELAXED_ARM_SCALE);
        relaxElapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

void PlayerScript::SwitchFeverFX(const bool on) {
    if (!AB::StretchFever() && anim) {
        anim->SetFloat("fastRunMult", on ? runAnimMult + 0.3f : runAnimMult);
    }
    // The fever object is the first child of the third child of psParent; a hierarchy without it
    // is passed over.
    if (psParent && psParent->children().size() > 2 &&
        !psParent->children()[2]->children().empty()) {
        psParent->children()[2]->children()[0]->gameObject().SetActive(on);
    }
    PlaySprintPS(on, true);
    if (!onBonus) {
        FX::PlayRun(on ? 2 : 1);
    }
    if (!on) {
        return;
    }
    Haptics::SuccessVibration(onBonus ? 4 : 2);
    FX::Play(&FX::flame);
}

void PlayerScript::PlaySprintPS(const bool on, const bool withFever) {
    if (sprintPSs.empty()) {
        return;
    }
    // The last system belongs to the fever, so a plain sprint leaves it out. The empty check above
    // keeps the unsigned subtraction from wrapping.
    const size_t count = withFever ? sprintPSs.size() : sprintPSs.size() - 1;
    for (size_t index = 0; index < count; ++index) {
        engine::ParticleSystem* const system = sprintPSs[index].Get();
        if (system == nullptr) {
            continue;
        }
        if (on) {
            system->Play();
        } else {
            system->Stop();
        }
    }
}

void PlayerScript::StartSprint(const float elapsedReset) {
    // Only a call that starts the loop owns it; the others just reset its timer.
    const bool startsTheLoop = !sprinting && !onFever;
    // The flag above is read before Sprint can raise sprinting, so a call that returns early never
    // replaces the running loop's handle.
    const engine::RoutineHandle handle = StartRoutine(Sprint(elapsedReset));
    if (startsTheLoop) {
        sprintRoutine_ = handle;
    }
}

// Stopping the routine skips the cleanup at the end of Sprint, so the particles and the flag are
// reset here. The boost fraction and the run sound stay as they are.
void PlayerScript::StopSprint() {
    StopRoutine(sprintRoutine_);
    sprintRoutine_ = {};
    PlaySprintPS(false, false);
    sprinting = false;
}

engine::Routine PlayerScript::Sprint(const float elapsedReset) {
    // A booster's negative head start is not cut short by a slap.
    if (elapsed >= 0.0f) {
        elapsed = elapsedReset;
    }
    // Placed before the guard so that every call on the finish run adds its step, even while a
    // sprint is already running. Without the hook the step is zero.
    if (onBonus) {
        const float step = actions.bonusSprintStep ? actions.bonusSprintStep() : 0.0f;
        SetExtraSpeedNormalized(extraSpeedNormalized() + step);
    }
    if (sprinting || onFever) {
        co_return;
    }
    FX::PlayRun(2);
    PlaySprintPS(true, false);
    sprinting = true;
    const bool bonusLevel = GCM::Instance != nullptr && GCM::Instance->bonusMode;
    // The loop compares the shared elapsed field, so a reset of -1 makes a normal sprint last 2.5
    // seconds rather than 1.5.
    const float duration = bonusLevel ? BONUS_LEVEL_SPRINT_SECONDS : SPRINT_SECONDS;
    // On the finish run the fraction has been built up step by step and must not be replaced by
    // the fixed boost.
    if (!onBonus) {
        SetExtraSpeedNormalized(SPRINT_BOOST);
    }
    while (true) {
        if (elapsed >= duration || dead) {
            if (!onBonus) {
                SetExtraSpeedNormalized(0.0f);
            }
            PlaySprintPS(false, false);
            FX::PlayRun(!dead && GCM::Playing ? 1 : 0);
            break;
        }
        if (onFever) {
            // The fever owns the boost from here.
            break;
        }
        elapsed += engine::Time::smoothDeltaTime();
        co_await engine::NextFrame();
    }
    sprinting = false;
    if (GeneralScript::Instance != nullptr && GeneralScript::Instance->playExhaustion) {
        FX::PlayLaughReaction(1);
    }
}

// The timer is a field, so a second booster restarts it and leaves the running loop to finish: one
// taken after 1 second makes the whole run 2.5 seconds.
engine::Routine PlayerScript::Accelerate() {
    accelElapsed = 0.0f;
    if (accelerating) {
        co_return;
    }
    accelerating = true;
    const auto setNarutoRun = [this](const bool value) {
        if (anim) {
            anim->SetBool("narutoRun", value);
        }
        if (actions.alliesNarutoRun) {
            actions.alliesNarutoRun(*this, value);
        }
    };
    setNarutoRun(true);
    // With a speed of 0.05 this adds 0.01.
    accExtra = speed / 5.0f;
    while (accelElapsed < BOOSTER_SECONDS) {
        accelElapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    setNarutoRun(false);
    accExtra = 0.0f;
    accelerating = false;
}

engine::Routine PlayerScript::DoSlow(const float duration) {
    if (slowing || onFever) {
        co_return;
    }
    slowing = true;
    float slowElapsed = 0.0f;
    if (anim) {
        anim->SetTrigger("stumble");
    }
    // A quarter of the base speed is taken off: 0.05 drops by 0.0125.
    accExtra = -STUMBLE_BRAKE * speed;
    while (slowElapsed < duration) {
        if (anim) {
            // Written again each frame because the boost and fever code set the same parameter.
            anim->SetFloat("fastRunMult", STUMBLE_RUN_MULT);
        }
        slowElapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    accExtra = 0.0f;
    // The speed is already back, but the animation stays slow until the stumble state has ended.
    while (IsPlaying("Stumble", 1)) {
        anim->SetFloat("fastRunMult", STUMBLE_RUN_MULT);
        co_await engine::NextFrame();
    }
    if (anim) {
        anim->SetFloat("fastRunMult", runAnimMult);
    }
    slowing = false;
}

engine::Routine PlayerScript::Jump() {
    if (jumping) {
        co_return;
    }
    FX::Play(&FX::jumpClip);
    Haptics::SuccessHaptic(true);
    // The handler and the ground trigger stay off for the whole flight while the child trigger
    // stands in; all three are switched back after the loop.
    Handler().SetEnabled(false);
    if (triggerCol) {
        triggerCol->SetEnabled(false);
    }
    jumping = true;
    if (anim) {
        anim->SetTrigger("jump");
    }
    const bool bonusLevel = GCM::Instance != nullptr && GCM::Instance->bonusMode;
    accExtra = bonusLevel ? speed / 2.0f : speed / 2.5f;
    if (childTriggerCollider) {
        childTriggerCollider->SetEnabled(true);
    }
    // Gives the animator a frame to take up the trigger; otherwise the loop below could find no
    // jump state and end at once.
    co_await engine::NextFrame();
    const std::uint32_t railMask = GCM::Instance != nullptr
                                       ? GCM::Instance->defaultLayer
                                       : engine::LayerMask::DefaultRaycastLayers;
    while (IsPlaying("Jump", 2)) {
        // Checked each frame because a sprint or fever starting in the air turns the run sound on
        // again.
        if (FX::RunLoopPlaying()) {
            FX::PlayRun(0);
        }
        const engine::AnimatorStateInfo current = anim->GetCurrentAnimatorStateInfo(2);
        // While still blending in, the jump is the next state, so its time has to be read from
        // there.
        const float time = current.IsName("Jump")
                               ? current.normalizedTime
                               : anim->GetNextAnimatorStateInfo(2).normalizedTime;
        const float height = (jumpCurve ? jumpCurve(time) : 0.0f) * jumpHeight;
        // Only these children are lifted; the player's own transform keeps its height. A curve
        // value of 0.5 with jumpHeight 7 puts them at 3.5.
        SetLocalY(main.Get(), height);
        SetLocalY(puppetT.Get(), height);
        SetLocalY(psParent.Get(), height);
        // Rails count only in the second half of the jump. The ray starts 1 above the body and
        // reaches 1 below it; a hit at height 3 moves the player's own transform to 3.08 and ends
        // the flight.
        if (time > 0.5f && main) {
            engine::RaycastHit hit;
            const glm::vec3 origin = main->position() + glm::vec3(0.0f, RAIL_RAY_LIFT, 0.0f);
            if (engine::Physics::Raycast(origin, {0.0f, -1.0f, 0.0f}, RAIL_RAY_LENGTH, railMask,
                                         hit) &&
                hit.collider != nullptr && hit.collider->gameObject().CompareTag("rail")) {
                glm::vec3 position = transform().position();
                position.y = hit.point.y + RAIL_CLEARANCE;
                transform().SetPosition(position);
                break;
            }
        }
        co_await engine::NextFrame();
    }
    if (childTriggerCollider) {
        childTriggerCollider->SetEnabled(false);
    }
    accExtra = 0.0f;
    // With the children back at zero the body stands at the transform's height, which is the
    // rail's after a rail landing.
    SetLocalY(main.Get(), 0.0f);
    SetLocalY(puppetT.Get(), 0.0f);
    SetLocalY(psParent.Get(), 0.0f);
    jumping = false;
    if (FX::Instance != nullptr) {
        FX::Play(&FX::bodyFall);
        if (!FX::Instance->landing.particles.empty() && FX::Instance->landing.particles[0]) {
            FX::Instance->landing.particles[0]->transform().SetLocalScale(glm::vec3(1.0f));
        }
        FX::Play(&FX::landing, transform().position());
    }
    Handler().SetEnabled(true);
    if (triggerCol) {
        triggerCol->SetEnabled(true);
    }
    Haptics::HapticVibrate(3);
    // Sprint at 0.3 and fever at 0.4 both pass the threshold and get the fast run sound back.
    FX::PlayRun(extraSpeedNormalized() > 0.2f ? 2 : 1);
}

} // namespace game
