/*
 * Gives physics tests a world of their own and short ways to fill it with trigger boxes, balls and
 * static boxes. The helpers go through Object, which sets tag, layer and position before colliders
 * are added, and return the component a test is most likely to need. Tests then call Steps to
 * advance the simulation, and a ContactLog gathers the trigger events that arrive meanwhile. The
 * returned pointers belong to the world and must not be used after it is gone.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <string>
#include <vector>

namespace physics_test {

// Records every trigger contact its object hears of, as "enter:tag" or "exit:tag".
struct ContactLog : engine::Component {
    // Kept in order of arrival and not cleared between steps, so later checks also see earlier
    // contacts.
    std::vector<std::string> events;
    void OnTriggerEnter(engine::Collider& other) override {
        // The tag is that of the other object, read at the moment of contact.
        events.push_back("enter:" + other.gameObject().tag);
    }
    void OnTriggerExit(engine::Collider& other) override {
        events.push_back("exit:" + other.gameObject().tag);
    }
};

// A world with helpers for the few kinds of object the physics tests need.
struct PhysicsTestWorld {
    engine::World world;

    engine::GameObject* Object(const std::string& name, glm::vec3 position,
                               const std::string& tag = "Untagged", int layer = 0) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->tag = tag;
        object->layer = layer;
        object->transform().SetPosition(position);
        return object;
    }

    // A unit trigger box with a contact log.
    ContactLog* TriggerBox(const std::string& name, glm::vec3 position, const std::string& tag,
                           bool kinematicBody = false) {
        engine::GameObject* object = Object(name, position, tag);
        if (kinematicBody) {
            // Being kinematic, the body is not pulled away from its place by gravity.
            object->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        }
        object->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        return object->AddComponent<ContactLog>();
    }

    engine::Rigidbody* DynamicBall(glm::vec3 position, float radius = 0.5f, float mass = 1.0f) {
        engine::GameObject* object = Object("ball", position);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        object->AddComponent<engine::SphereCollider>(glm::vec3(0.0f), radius);
        return body;
    }

    engine::BoxCollider* StaticBox(glm::vec3 position, glm::vec3 size, int layer = 0,
                                   const std::string& tag = "Untagged") {
        // No Rigidbody is added, so the box stays where it is put and carries what lands on it.
        engine::GameObject* object = Object("box", position, tag, layer);
        return object->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), size);
    }

    engine::PhysicsWorld& physics() { return world.GetService<engine::PhysicsWorld>(); }

    // Frames of 1/50 s, one physics step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(engine::PhysicsWorld::DefaultFixedTimeStep);
        }
    }
};

} // namespace physics_test
