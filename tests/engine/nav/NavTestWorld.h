#pragma once

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"

#include <string>

namespace nav_test {

constexpr float FRAME = 1.0f / 60.0f;

// A world with a navmesh surface and helpers for floors, walls and walkers.
struct NavTestWorld {
    engine::World world;
    engine::NavMeshSurface* surface = nullptr;

    NavTestWorld() {
        surface = world.CreateGameObject("surface")->AddComponent<engine::NavMeshSurface>();
    }

    // A solid box given by its floor-level footprint: x and z from min to max, top at `top`.
    engine::BoxCollider* Block(const std::string& name, glm::vec3 min, glm::vec3 max,
                               int layer = 0) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->layer = layer;
        object->transform().SetPosition((min + max) * 0.5f);
        return object->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), max - min);
    }

    // Ground from x0 to x1 and z0 to z1 whose top is at y = 0.
    engine::BoxCollider* Floor(float x0, float x1, float z0, float z1, int layer = 0) {
        return Block("floor", {x0, -1, z0}, {x1, 0, z1}, layer);
    }

    engine::NavMeshAgent* Walker(glm::vec3 position, float speed = 4.0f, bool enabled = true) {
        engine::GameObject* object = world.CreateGameObject("walker");
        object->transform().SetPosition(position);
        auto* agent = object->AddComponent<engine::NavMeshAgent>();
        agent->SetEnabled(enabled);
        agent->SetSpeed(speed);
        agent->SetAcceleration(40.0f);
        return agent;
    }

    bool Build() { return surface->BuildNavMesh(); }
    engine::NavMeshWorld& navigation() { return world.GetService<engine::NavMeshWorld>(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(FRAME);
        }
    }
};

} // namespace nav_test
