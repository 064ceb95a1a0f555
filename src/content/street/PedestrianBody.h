#pragma once

#include "engine/core/Ref.h"
#include "game/characters/BodyStyle.h"

#include <vector>

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
class Puppet;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {
class CharacterBody;
}

namespace content::street {

// The parts of a street character's body that its script is wired to.
struct PedestrianParts {
    engine::Ref<engine::Animator> animator;
    engine::Ref<game::CharacterBody> body;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Puppet> puppet;
    engine::Ref<engine::Transform> hips;
    std::vector<engine::Ref<engine::Transform>> hands;
    std::vector<engine::Ref<engine::Rigidbody>> ragdollBodies;
};

// Makes `root` a street character tagged "pedestrian": a disabled navigation agent (the game
// enables it once the navmesh is built), a trigger capsule on a kinematic body, the animator
// on the pedestrian controller, and two children: the ragdoll (0) and the model (1).
PedestrianParts BuildPedestrianBody(engine::GameObject& root, game::BodyStylePointer style);

// A bicycle facing +z: frame, front wheel, seat and bars, back wheel, in that child order.
void BuildBicycle(engine::GameObject& root);

// Dust kicked up behind an athlete; its child system waits until the chase plays it.
void BuildSprintParticles(engine::GameObject& root);

} // namespace content::street
