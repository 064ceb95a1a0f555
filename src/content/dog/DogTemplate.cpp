/*
 * Registers the template from which dogs are made. BuildDog equips the root with navigation, a
 * body, a trigger box and an animator, hangs the visible model below it as a child, and adds the
 * game script last, when the other components are in place.
 */
#include "content/dog/DogTemplate.h"

#include "content/characters/CharacterAnimators.h"
#include "content/characters/CharacterBodies.h"
#include "content/characters/CharacterModel.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/dog/DogScript.h"

namespace content::dog {

namespace {

constexpr float AGENT_RADIUS = 0.3f;
constexpr float AGENT_HEIGHT = 0.8f;
constexpr glm::vec3 TRIGGER_CENTER{0.0f, 0.4f, 0.0f};
// As tall as the agent, and centred at half that height so that it starts at the ground.
constexpr glm::vec3 TRIGGER_SIZE{0.5f, 0.8f, 1.0f};

void BuildDog(engine::GameObject& root) {
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(AGENT_RADIUS);
    agent->SetHeight(AGENT_HEIGHT);
    // Starts switched off, so the dog does not navigate until the agent is enabled.
    agent->SetEnabled(false);
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so physics forces do not move the dog, and the trigger box
    // reports contact without blocking.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    root.AddComponent<engine::BoxCollider>(TRIGGER_CENTER, TRIGGER_SIZE)->SetTrigger(true);
    engine::GameObject* model = root.world().CreateGameObject("Model", &root.transform());
    characters::BuildCharacterModel(*model, characters::Bodies().dog);
    root.AddComponent<engine::Animator>(characters::DogAnimatorController());
    root.AddComponent<game::DogScript>();
}

} // namespace

void RegisterDogTemplate() {
    engine::Templates::Register({DOG_TEMPLATE, BuildDog});
}

} // namespace content::dog
