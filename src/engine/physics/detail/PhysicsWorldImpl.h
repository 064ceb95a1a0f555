#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Bindings.h"
#include "engine/physics/detail/LayerFilter.h"
#include "engine/physics/detail/TriggerContacts.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <memory>
#include <vector>

namespace engine {

// The Bullet world and the records tying it to components. Objects are kept in the order they
// joined, which is the order every pass and every report follows, so a run repeats exactly.
struct PhysicsWorld::Impl {
    Impl();
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Brings the simulated world up to date with the components and their Transforms.
    void Sync(bool forStep = false);
    void WriteBack();

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void ApplyBodySettings(BodyBinding& binding, bool kinematicChanged);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    detail::LayerFilter filter{detail::ProjectLayerMatrix()};
    detail::TriggerContacts contacts;

    std::vector<std::unique_ptr<ColliderBinding>> colliders;
    std::vector<std::unique_ptr<BodyBinding>> bodies;
    std::vector<std::unique_ptr<JointBinding>> joints;
    std::uint32_t nextId = 1;
    bool attachmentsDirty = false;
    // A body came or went, so any collider may now belong to another.
    bool bodiesChanged = false;
    bool filterDirty = false;
    bool jointsDirty = false;
    bool boundsNow = true;

private:
    static BodyBinding* FindBody(const Collider& collider);
    void EnsureShape(ColliderBinding& binding);
    void RefreshStandalone(ColliderBinding& binding);
    void PlaceStandalone(ColliderBinding& binding);
    void Detach(ColliderBinding& binding);
    void Attach(ColliderBinding& binding);
    void ResolveAttachments();
    void RefreshFilters();
    void SyncColliders();
    void SyncBodies();
    void RebuildBody(BodyBinding& binding);
    void UpdatePartPose(ColliderBinding& part);
    void PlaceBody(BodyBinding& binding, bool teleport);
    void ApplyMassProperties(BodyBinding& binding);
    void ConnectJoints();
    void Disconnect(JointBinding& joint);
    void DisconnectJointsOf(const BodyBinding& body);
};

} // namespace engine
