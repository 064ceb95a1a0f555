#pragma once

#include "engine/core/Service.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class Joint;
class Rigidbody;
struct BodyBinding;
struct ColliderBinding;
struct JointBinding;

// The simulated world of one engine World. In the physics phase of every frame it runs as
// many fixed steps as the scaled frame time has accumulated (at most `maxStepsPerFrame`; the
// rest is dropped so a slow frame never snowballs), and after each step delivers the trigger
// contacts that began or ended in it.
class PhysicsWorld : public Service {
public:
    static constexpr float DefaultFixedTimeStep = 0.02f;
    static constexpr int DefaultMaxStepsPerFrame = 5;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    float fixedTimeStep() const { return fixedTimeStep_; }
    // Values outside [0.001, 1] are logged and clamped.
    void SetFixedTimeStep(float seconds);
    int maxStepsPerFrame() const { return maxStepsPerFrame_; }
    void SetMaxStepsPerFrame(int steps);

    glm::vec3 gravity() const;
    void SetGravity(glm::vec3 gravity);

    // Passes the solver makes over the joints and contacts each step: fewer is cheaper and
    // softer. Values outside [1, 100] are clamped.
    static constexpr int DefaultSolverIterations = 10;
    int solverIterations() const;
    void SetSolverIterations(int iterations);

    // This world only; it starts from the matrix set through Physics::IgnoreLayerCollision.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const;

    // One fixed step now, with its trigger contacts; the frame phase calls this.
    void Step();
    void SyncTransforms();

    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                 bool includeTriggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                       std::uint32_t layerMask, bool includeTriggers);
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                                         bool includeTriggers);

    void OnFrame(FramePhase phase) override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    struct Impl;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodySettingsChanged(Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void JointChanged(Joint& joint, bool framesChanged);
    Rigidbody* AttachedBodyOf(const Collider& collider);
    void DispatchContacts();

    // The records the components keep for the world.
    static ColliderBinding*& BindingOf(Collider& collider);
    static BodyBinding*& BindingOf(Rigidbody& body);
    static BodyBinding* BindingOf(const Rigidbody& body);
    static JointBinding*& BindingOf(Joint& joint);
    static glm::vec3& BodyVelocity(Rigidbody& body);
    static glm::vec3& BodyAngularVelocity(Rigidbody& body);
    static bool JointExpectsBody(const Joint& joint);

    std::unique_ptr<Impl> impl_;
    float fixedTimeStep_ = DefaultFixedTimeStep;
    int maxStepsPerFrame_ = DefaultMaxStepsPerFrame;
    double accumulator_ = 0.0;
};

} // namespace engine
