/*
 * Builds the physical side of a pedestrian, a bicycle and a trail of dust, each on a root the
 * caller provides. BuildPedestrianBody layers navigation, a trigger, a visible model, an animator
 * and a ragdoll puppet on one object, and collects references to them in the PedestrianParts it
 * returns. Its order matters: the model has to exist before its rig can be read and before the
 * puppet is built from it. The bicycle and the dust are independent of it and consist of simple
 * shapes and particle settings.
 */
#include "content/street/PedestrianBody.h"

#include "content/characters/CharacterAnimators.h"
#include "content/characters/CharacterModel.h"
#include "content/street/StreetMaterials.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/Puppet.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/characters/CharacterBody.h"
#include "game/street/PedestrianTuning.h"

namespace content::street {

namespace {

namespace tuning = game::PedestrianTuning;

constexpr float TRIGGER_RADIUS = 0.4f;
constexpr float TRIGGER_HEIGHT = 1.8f;
constexpr float WHEEL_DIAMETER = 0.66f;
constexpr float WHEEL_WIDTH = 0.06f;
// Distance between the two axles, which puts the wheels at z = 0.5 and z = -0.5.
constexpr float WHEEL_BASE = 1.0f;

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return *parent.world().CreateGameObject(name, &parent.transform());
}

void AddPart(engine::GameObject& parent, const char* name, const engine::PrimitiveType shape,
             const glm::vec3 position, const glm::vec3 size, const glm::vec3 euler,
             const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& part = Child(parent, name);
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalEulerAngles(euler);
    part.transform().SetLocalScale(size);
    part.AddComponent<engine::MeshFilter>(engine::Primitives::Get(shape));
    part.AddComponent<engine::MeshRenderer>(material);
}

// A wheel is a flat cylinder turned to roll about its own x axis.
void AddWheel(engine::GameObject& bicycle, const char* name, const float z) {
    // The wheel object itself stays unscaled and unturned, so rotating it about x rolls everything
    // inside it. Scale and tilt belong to the parts below it.
    engine::GameObject& wheel = Child(bicycle, name);
    wheel.transform().SetLocalPosition({0.0f, WHEEL_DIAMETER / 2.0f, z});
    // The quarter turn about z lays the cylinder's axis along x. Its y scale is then the one that
    // sets the tyre's width.
    AddPart(wheel, "Tyre", engine::PrimitiveType::Cylinder, glm::vec3(0.0f),
            {WHEEL_DIAMETER, WHEEL_WIDTH / 2.0f, WHEEL_DIAMETER}, {0.0f, 0.0f, 90.0f},
            BicycleTyre());
    // A spoke, so the turning shows.
    AddPart(wheel, "Spoke", engine::PrimitiveType::Cube, glm::vec3(0.0f),
            {0.02f, WHEEL_DIAMETER * 0.9f, 0.04f}, glm::vec3(0.0f), BicycleFrame());
}

} // namespace

PedestrianParts BuildPedestrianBody(engine::GameObject& root, game::BodyStylePointer style) {
    PedestrianParts parts;
    root.tag = "pedestrian";

    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(tuning::AGENT_RADIUS);
    agent->SetHeight(tuning::AGENT_HEIGHT);
    agent->SetAcceleration(tuning::AGENT_ACCELERATION);
    agent->SetAngularSpeed(tuning::AGENT_ANGULAR_SPEED);
    agent->SetSpeed(tuning::WALK_SPEED);
    // Starts disabled, so the agent does not steer the root until someone enables it through
    // parts.agent.
    agent->SetEnabled(false);
    parts.agent = agent;

    auto* body = root.AddComponent<engine::Rigidbody>();
    // The root is moved by code, not by forces; the kinematic body is there to carry the trigger.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    // The centre at half the height puts the foot of the capsule at y = 0 and its top at 1.8.
    auto* trigger = root.AddComponent<engine::CapsuleCollider>(
        glm::vec3(0.0f, TRIGGER_HEIGHT / 2.0f, 0.0f), TRIGGER_RADIUS, TRIGGER_HEIGHT);
    trigger->SetTrigger(true);

    // Puppet and model are siblings under the root, so the ragdoll's objects are not nested inside
    // the model they follow.
    engine::GameObject& ragdoll = Child(root, "Puppet");
    engine::GameObject& model = Child(root, "Model");
    // The style is moved into the model here and must not be read afterwards.
    game::CharacterBody& look = characters::BuildCharacterModel(model, std::move(style));
    parts.body = &look;

    auto* animator =
        root.AddComponent<engine::Animator>(characters::PedestrianAnimatorController());
    parts.animator = animator;

    // Without a rig the hips and hands keep their default values and the animator gets no rig, so
    // users of parts have to allow for that.
    if (auto* rig = model.GetComponent<engine::Rig>()) {
        parts.hips = rig->bone(engine::HumanBone::Hips);
        parts.hands = {rig->bone(engine::HumanBone::LeftHand),
                       rig->bone(engine::HumanBone::RightHand)};
        animator->SetRig(rig);
    }
    // A negative result, meaning the layer name is unknown, is raised to 0, so the puppet still
    // gets a valid layer.
    const int ragdollLayer = std::max(engine::LayerMask::NameToLayer("Ragdoll"), 0);
    engine::Puppet& puppet = characters::BuildCharacterPuppet(ragdoll, model, ragdollLayer);
    puppet.SetAnimator(animator);
    parts.puppet = &puppet;
    // Copied out so that callers can reach the ragdoll's bodies without going through the puppet.
    for (const engine::Ref<engine::Rigidbody>& bone : puppet.bodies()) {
        parts.ragdollBodies.push_back(bone);
    }
    return parts;
}

void BuildBicycle(engine::GameObject& root) {
    const float half = WHEEL_BASE / 2.0f;
    // Axle height equals the wheel radius, 0.33, so the tyres touch y = 0. The frame, seat and
    // bars are measured up from it and follow a change of wheel size.
    const float axle = WHEEL_DIAMETER / 2.0f;
    engine::GameObject& frame = Child(root, "Frame");
    AddPart(frame, "Top Tube", engine::PrimitiveType::Cube, {0.0f, axle + 0.35f, 0.0f},
            {0.05f, 0.05f, WHEEL_BASE * 0.8f}, glm::vec3(0.0f), BicycleFrame());
    AddPart(frame, "Down Tube", engine::PrimitiveType::Cube, {0.0f, axle + 0.15f, 0.1f},
            {0.05f, 0.05f, WHEEL_BASE * 0.75f}, {30.0f, 0.0f, 0.0f}, BicycleFrame());
    AddPart(frame, "Fork", engine::PrimitiveType::Cube, {0.0f, axle + 0.2f, half - 0.05f},
            {0.04f, 0.5f, 0.04f}, {-15.0f, 0.0f, 0.0f}, BicycleFrame());
    // Each wheel is a direct child of the root, apart from the frame, so it can turn while the
    // frame stays still.
    AddWheel(root, "Front Wheel", half);
    engine::GameObject& seat = Child(root, "Seat And Bars");
    AddPart(seat, "Seat", engine::PrimitiveType::Cube, {0.0f, axle + 0.5f, -half * 0.6f},
            {0.14f, 0.05f, 0.24f}, glm::vec3(0.0f), BicycleTyre());
    AddPart(seat, "Bars", engine::PrimitiveType::Cube, {0.0f, axle + 0.6f, half - 0.1f},
            {0.5f, 0.04f, 0.04f}, glm::vec3(0.0f), BicycleTyre());
    AddWheel(root, "Back Wheel", -half);
}

void BuildSprintParticles(engine::GameObject& root) {
    engine::GameObject& dust = Child(root, "Dust");
    // Half a turn about y makes the dust stream out behind the runner instead of ahead.
    dust.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto* system = dust.AddComponent<engine::ParticleSystem>();
    auto& main = system->main();
    // Nothing is emitted until some other code starts the system.
    main.playOnAwake = false;
    main.startLifetime = engine::MinMaxCurve(0.35f, 0.6f);
    main.startSpeed = engine::MinMaxCurve(1.0f, 2.5f);
    main.startSize = engine::MinMaxCurve(0.15f, 0.35f);
    // In world space the dust stays where it was thrown up instead of travelling along with the
    // root.
    main.simulationSpace = engine::ParticleSimulationSpace::World;
    // At 30 particles a second and a life of at most 0.6 seconds about 18 are alive at once, so
    // this cap leaves plenty of room.
    main.maxParticles = 60;
    system->emission().rateOverTime = engine::MinMaxCurve(30.0f);
    system->shape().angle = 20.0f;
    system->shape().radius = 0.15f;
    system->renderer().sharedMaterial = SprintDust();
}

} // namespace content::street
