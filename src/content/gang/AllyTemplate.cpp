/*
 * Registers a builder that turns an empty object into a complete gang ally. The root gets the
 * navigation agent, a kinematic body with a trigger, the animator and the ally script, while the
 * puppet, model, dust, shadow and ring become its children. The model has to be built before the
 * rig is read and the puppet made from it, and the script is added once the parts it refers to
 * exist. The order in which children are added is part of the template's contract.
 */
#include "content/characters/CharacterAnimators.h"
#include "content/characters/CharacterBodies.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterModel.h"
#include "content/gang/GangTemplates.h"
#include "content/street/HazardParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/Puppet.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/CharacterBody.h"
#include "game/gang/GangAllyScript.h"
#include "game/gang/GangTuning.h"

#include <algorithm>

namespace content::gang {

namespace {

constexpr float TRIGGER_HEIGHT = 1.8f;
constexpr float TRIGGER_DEPTH = 0.6f;
constexpr float AGENT_RADIUS = 0.35f;
constexpr float AGENT_HEIGHT = 1.8f;
constexpr float AGENT_ANGULAR_SPEED = 720.0f;
constexpr float RING_SIZE = 0.5f;

// The static local is made on first use and then shared, so all allies use one ring material and a
// change to it shows on each of them.
const std::shared_ptr<engine::Material>& GangYellow() {
    static const auto material = street::FlatMaterial("Gang Ring", {1.0f, 0.82f, 0.08f, 1.0f});
    return material;
}

const std::shared_ptr<engine::Material>& Shadow() {
    static const auto material = street::FlatMaterial("Ally Shadow", {0.1f, 0.1f, 0.12f, 0.35f});
    return material;
}

void AddSprintDust(engine::GameObject& root, game::GangAllyScript& ally) {
    engine::GameObject& dust = street::AddChild(root, "Sprint Dust", {0.0f, 0.2f, -0.3f});
    // Points the emitter's forward axis backwards, away from the way the ally faces.
    dust.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto* const system = dust.AddComponent<engine::ParticleSystem>();
    auto& main = system->main();
    main.playOnAwake = false;
    main.startLifetime = engine::MinMaxCurve(0.3f, 0.5f);
    main.startSpeed = engine::MinMaxCurve(1.0f, 2.0f);
    main.startSize = engine::MinMaxCurve(0.2f, 0.4f);
    // Puffs stay where they were emitted while the ally runs on; in local space they would travel
    // with it.
    main.simulationSpace = engine::ParticleSimulationSpace::World;
    main.maxParticles = 40;
    // At 20 puffs a second living at most 0.5 seconds, about 10 exist at once, well under the
    // limit of 40.
    system->emission().rateOverTime = engine::MinMaxCurve(20.0f);
    ally.sprintPSs = {system};
}

void BuildAlly(engine::GameObject& root) {
    root.tag = "ally";
    auto* const agent = root.AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(AGENT_RADIUS);
    agent->SetHeight(AGENT_HEIGHT);
    agent->SetAngularSpeed(AGENT_ANGULAR_SPEED);
    // Starts off so that a newly made ally is not steered by navigation until the agent is
    // enabled.
    agent->SetEnabled(false);
    auto* const body = root.AddComponent<engine::Rigidbody>();
    // A kinematic body is not pushed by forces or gravity, so the root moves only when told to,
    // yet its trigger can still report overlaps.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    // Lifting the centre by half the height makes the trigger span 0 to 1.8 above the feet.
    root.AddComponent<engine::BoxCollider>(
            glm::vec3(0.0f, TRIGGER_HEIGHT / 2.0f, 0.0f),
            glm::vec3(game::GangTuning::JOINED_TRIGGER_WIDTH, TRIGGER_HEIGHT, TRIGGER_DEPTH))
        ->SetTrigger(true);

    // Child order matters: puppet, model, dust, shadow and ring take indexes 0 to 4, as listed in
    // GangTemplates.h. Adding another child in between would shift the later ones.
    engine::GameObject& ragdoll = street::AddChild(root, "Puppet");
    engine::GameObject& model = street::AddChild(root, "Model");
    game::CharacterBody& look = characters::BuildCharacterModel(model, characters::Bodies().ally);
    auto* const animator =
        root.AddComponent<engine::Animator>(characters::AllyAnimatorController());
    auto* const rig = model.GetComponent<engine::Rig>();
    animator->SetRig(rig);
    // A negative result, meaning that the layer is not defined, becomes layer 0, so the puppet
    // still gets a valid layer.
    const int ragdollLayer = std::max(engine::LayerMask::NameToLayer("Ragdoll"), 0);
    engine::Puppet& puppet = characters::BuildCharacterPuppet(ragdoll, model, ragdollLayer);
    puppet.SetAnimator(animator);

    auto* const ally = root.AddComponent<game::GangAllyScript>();
    ally->anim = animator;
    ally->smr = &look;
    ally->puppet = &puppet;
    ally->puppetT = &ragdoll.transform();
    ally->main = &model.transform();
    // These are the puppet's bone bodies; the kinematic body on the root is not among them.
    for (const engine::Ref<engine::Rigidbody>& bone : puppet.bodies()) {
        ally->mainRigidBodies.push_back(bone);
    }
    // Without a rig there are no hand bones to look up, so hands keeps its default value.
    if (rig != nullptr) {
        ally->hands = {rig->bone(engine::HumanBone::LeftHand),
                       rig->bone(engine::HumanBone::RightHand)};
    }
    ally->normalIdle = characters::Clips().locomotion.readyIdle;
    AddSprintDust(root, *ally);
    street::AddPart(root, "Shadow", engine::PrimitiveType::Cylinder, {0.0f, 0.02f, 0.0f},
                    {0.8f, 0.01f, 0.8f}, glm::vec3(0.0f), Shadow());
    // The ring sits at 0.03, just above the shadow at 0.02, so the smaller yellow disc is not
    // buried in the wider dark one. It starts hidden.
    engine::GameObject& ring =
        street::AddPart(root, "Gang Ring", engine::PrimitiveType::Cylinder, {0.0f, 0.03f, 0.0f},
                        {RING_SIZE, 0.02f, RING_SIZE}, glm::vec3(0.0f), GangYellow());
    ring.SetActive(false);
}

} // namespace

void RegisterGangTemplates() {
    engine::Templates::Register({ALLY_TEMPLATE, BuildAlly});
}

} // namespace content::gang
