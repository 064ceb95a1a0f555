/*
 * Assembles the runner as a template: a root that carries physics, animation and the PlayerScript,
 * with its parts hung below it. BuildPlayer works from the bottom up, because each step needs the
 * one before: the model yields the rig, the rig drives the animator, and the puppet is built over
 * the model. The script comes last and receives pointers to all of these. The helpers above it
 * each make one part or fill one group of the script's fields.
 */
#include "content/player/PlayerTemplate.h"

#include "content/characters/CharacterAnimators.h"
#include "content/characters/CharacterBodies.h"
#include "content/characters/CharacterModel.h"
#include "content/player/PlayerTuning.h"
#include "content/shop/PlayerSkinParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/Puppet.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/CharacterBody.h"
#include "game/player/PlayerScript.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::player {

namespace {

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return *parent.world().CreateGameObject(name, &parent.transform());
}

// The capsule's centre lies at half its height, so it stands on the object's origin: with a height
// of 1.8 the centre is at 0.9 and it reaches from 0 to 1.8. It is returned so that a caller can
// switch it off.
engine::CapsuleCollider& AddTrigger(engine::GameObject& object) {
    auto* const trigger = object.AddComponent<engine::CapsuleCollider>(
        glm::vec3(0.0f, PLAYER_TRIGGER_HEIGHT / 2.0f, 0.0f), PLAYER_TRIGGER_RADIUS,
        PLAYER_TRIGGER_HEIGHT);
    trigger->SetTrigger(true);
    return *trigger;
}

// Quiet until the boosts switch them on; they trail behind the runner.
engine::ParticleSystem& AddSprintEffect(engine::GameObject& parent, const char* name,
                                        const glm::vec4 color, const float size) {
    engine::GameObject& effect = Child(parent, name);
    // Slightly above the ground and behind the runner, who heads along +z; the half turn points
    // the emission backwards.
    effect.transform().SetLocalPosition({0.0f, 0.4f, -0.3f});
    effect.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto* const system = effect.AddComponent<engine::ParticleSystem>();
    auto& main = system->main();
    main.playOnAwake = false;
    main.startLifetime = engine::MinMaxCurve(0.3f, 0.5f);
    main.startSpeed = engine::MinMaxCurve(1.0f, 2.0f);
    main.startSize = engine::MinMaxCurve(size * 0.7f, size);
    main.startColor = engine::MinMaxGradient(color);
    // In world space the particles stay where they were emitted while the runner moves on, which
    // is what makes a trail.
    main.simulationSpace = engine::ParticleSimulationSpace::World;
    // At 20 particles a second living at most 0.5 seconds, about 10 are alive at once, far below
    // this cap.
    main.maxParticles = 200;
    system->emission().rateOverTime = engine::MinMaxCurve(20.0f);
    system->shape().angle = 15.0f;
    system->shape().radius = 0.2f;
    return *system;
}

void BuildSprintEffects(engine::GameObject& effects, game::PlayerScript& player) {
    player.sprintPSs = {
        &AddSprintEffect(effects, "White Smoke", {1.0f, 1.0f, 1.0f, 0.7f}, 0.6f),
        &AddSprintEffect(effects, "Speed Trails", {0.9f, 0.95f, 1.0f, 0.8f}, 0.08f),
        &AddSprintEffect(effects, "Fever Flames", {1.0f, 0.55f, 0.1f, 0.9f}, 0.35f),
    };
    // Index 1 is "Speed Trails"; reordering the list above would give the trails to another
    // effect.
    player.sprintPSs[1]->trails().enabled = true;
}

void WireBones(const engine::Rig& rig, const game::CharacterBody& body,
               game::PlayerScript& player) {
    using engine::HumanBone;
    player.hands = {rig.bone(HumanBone::LeftHand), rig.bone(HumanBone::RightHand)};
    // A body without a separate glove part falls back to the hand bone, so that glove entry is
    // then the same transform as the one in hands.
    const auto glove = [&body, &rig](const char* part, const HumanBone fallback) {
        engine::GameObject* const found = body.FindPart(part);
        return found != nullptr ? &found->transform() : rig.bone(fallback);
    };
    player.gloves = {glove("Glove L", HumanBone::LeftHand), glove("Glove R", HumanBone::RightHand)};
    // Left arm first, and the upper arm before the forearm on each side.
    player.arms = {rig.bone(HumanBone::LeftUpperArm), rig.bone(HumanBone::LeftForearm),
                   rig.bone(HumanBone::RightUpperArm), rig.bone(HumanBone::RightForearm)};
    player.headEnd = rig.bone(HumanBone::HeadEnd);
}

void BuildPlayer(engine::GameObject& root) {
    root.tag = "Player";
    auto* const body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the simulation does not push or drop the root; its
    // position is set from code.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    AddTrigger(root);

    // The order of these three calls gives the children their indices, so keep it even though the
    // model is filled before the puppet.
    engine::GameObject& effects = Child(root, "Sprint Effects");
    engine::GameObject& ragdoll = Child(root, "Puppet");
    engine::GameObject& model = Child(root, "Model");
    game::CharacterBody& look = characters::BuildCharacterModel(model, characters::Bodies().player);
    // Contacts of the model's own volume count only while jumping.
    AddTrigger(model).SetEnabled(false);

    auto* const animator =
        root.AddComponent<engine::Animator>(characters::PlayerAnimatorController());
    auto* const rig = model.GetComponent<engine::Rig>();
    animator->SetRig(rig);
    // A negative index, as for a layer name that is not found, becomes layer 0.
    const int ragdollLayer = std::max(engine::LayerMask::NameToLayer("Ragdoll"), 0);
    engine::Puppet& puppet = characters::BuildCharacterPuppet(ragdoll, model, ragdollLayer);
    puppet.SetAnimator(animator);

    auto* const player = root.AddComponent<game::PlayerScript>();
    player->player = true;
    player->speed = PLAYER_SPEED;
    player->restraint = {-PLAYER_RESTRAINT, PLAYER_RESTRAINT};
    player->jumpHeight = PLAYER_JUMP_HEIGHT;
    // Half a sine wave: 0 at the start, 1 at t = 0.5 and back to about 0 at t = 1. Clamping keeps
    // a t beyond the end at the landing value instead of dipping below the ground.
    player->jumpCurve = [](const float t) {
        return std::sin(std::clamp(t, 0.0f, 1.0f) * std::numbers::pi_v<float>);
    };
    player->anim = animator;
    player->smr = &look;
    player->puppet = &puppet;
    // Copies the references the puppet holds now, so the puppet has to be complete before this
    // loop.
    for (const engine::Ref<engine::Rigidbody>& bone : puppet.bodies()) {
        player->mainRigidBodies.push_back(bone);
    }
    // Without a rig the script's bone fields stay as they were, while the rest is still wired.
    if (rig != nullptr) {
        WireBones(*rig, look, *player);
    }
    shop::AddSkinUpdater(*player, look);
    BuildSprintEffects(effects, *player);
}

} // namespace

void RegisterPlayerTemplate() {
    engine::Templates::Register({PLAYER_TEMPLATE, BuildPlayer});
}

} // namespace content::player
