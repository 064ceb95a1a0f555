#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

struct BodyBinding;

enum class ForceMode {
    Force,          // mass × distance / s², spread over the next step
    Impulse,        // mass × distance / s, at once
    VelocityChange, // distance / s, at once, whatever the mass
    Acceleration,   // distance / s², over the next step, whatever the mass
};

// A simulated body made of the solid colliders on its object and on children without a
// Rigidbody of their own. A dynamic body writes its pose to the Transform after every step; a
// kinematic one follows its Transform and pushes dynamic bodies out of the way. Angular
// values are radians per second.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);

    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(glm::vec3 velocity);

    // Where the mass sits, from the solid colliders: in this object's local frame, and in the
    // world.
    glm::vec3 centerOfMass() const;
    glm::vec3 worldCenterOfMass() const;

    // Forces and torques act on a dynamic body only; a kinematic body ignores them.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    // Kept while the body is out of the world, handed over when it joins.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    BodyBinding* binding_ = nullptr;
};

} // namespace engine
