#pragma once

#include "engine/physics/detail/ShapeBuilder.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class Joint;
class Transform;
class Rigidbody;
struct BodyBinding;
struct ColliderBinding;

namespace detail {

// What every simulated object carries as its user pointer, for filters and callbacks.
struct ObjectInfo {
    ColliderBinding* collider = nullptr; // a collider standing on its own
    BodyBinding* body = nullptr;         // a body, or the body a lone collider follows
    bool isBody = false;
    bool isTrigger = false;
    int layer = 0;
};

} // namespace detail

struct ColliderBinding {
    Collider* collider = nullptr;
    std::uint32_t id = 0;
    BodyBinding* attached = nullptr;
    // Part of the attached body's compound; otherwise an object of its own.
    bool inCompound = false;
    detail::BuiltShape built;
    bool shapeDirty = true;
    glm::vec3 builtScale{1.0f};
    std::uint64_t builtMeshVersion = 0;
    std::unique_ptr<btCollisionObject> object;
    detail::ObjectInfo info;
    unsigned syncedVersion = 0;
    bool synced = false;
    // Pose inside the body, relative to its centre of mass, when in a compound.
    btTransform partPose = btTransform::getIdentity();
    int childIndex = -1;
    // Placed in the world in its current role (a part of a body, or on its own), and the root
    // of its hierarchy then: a new root means it was moved under other objects.
    bool resolved = false;
    const Transform* resolvedRoot = nullptr;
    bool warnedPose = false;
};

struct BodyBinding {
    Rigidbody* body = nullptr;
    std::uint32_t id = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    detail::ObjectInfo info;
    // Solid colliders in the compound, in the order they joined the world.
    std::vector<ColliderBinding*> parts;
    // In the body's frame (position and rotation of its Transform), world units.
    glm::vec3 centerOfMass{0.0f};
    bool shapeDirty = true;
    unsigned syncedVersion = 0;
    bool synced = false;
    bool inWorld = false;
    bool awakeLastStep = false;
};

struct JointBinding {
    Joint* joint = nullptr;
    std::uint32_t id = 0;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyBinding* bodyA = nullptr;
    BodyBinding* bodyB = nullptr;
    // Joint frames in each body's Transform frame, fixed at first connection so a later
    // change of centre of mass keeps the joint where it was.
    bool hasFrames = false;
    btTransform frameA = btTransform::getIdentity();
    btTransform frameB = btTransform::getIdentity();
    bool dirty = true;
    bool warned = false;
};

} // namespace engine

namespace engine::detail {

inline const ObjectInfo* InfoOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<const ObjectInfo*>(object->getUserPointer()) : nullptr;
}

// The collider a contact or hit on `info` belongs to; for a body, `childIndex` picks the part.
inline ColliderBinding* PartOf(const ObjectInfo& info, int childIndex) {
    if (!info.isBody) {
        return info.collider;
    }
    const btCompoundShape* compound = info.body->compound.get();
    if (compound == nullptr || childIndex < 0 || childIndex >= compound->getNumChildShapes()) {
        return nullptr;
    }
    return static_cast<ColliderBinding*>(
        const_cast<btCompoundShape*>(compound)->getChildShape(childIndex)->getUserPointer());
}

} // namespace engine::detail
