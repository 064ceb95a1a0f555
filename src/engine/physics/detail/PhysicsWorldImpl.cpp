/*
 * Keeps Bullet's world in step with the engine's objects. Changes largely set dirty flags, which
 * Sync works off in order: attachments, filters, colliders, bodies, joints. The order matters, as
 * bodies build their compounds from attached parts and joints need the bodies' centres of mass.
 * WriteBack carries simulated poses the other way and records the Transform versions, so the next
 * Sync does not mistake them for moves made by the game. The lists here own the bindings, while
 * Bullet holds bare pointers into them, so things leave the world before their binding is erased.
 */
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include "engine/core/GameObject.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/JointBuilder.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr float DEFAULT_GRAVITY = -9.81f;
// A body with no solid collider still needs an inertia: that of a ball this big.
constexpr float EMPTY_BODY_RADIUS = 0.5f;
// A part that moved less than this inside its body keeps its place.
constexpr float PART_MOVE_EPSILON = 1e-5f;

using detail::MakeTransform;
using detail::ToBullet;
using detail::ToGlm;

btTransform PoseOf(const Transform& transform) {
    return MakeTransform(transform.position(), transform.rotation());
}

btTransform Offset(glm::vec3 by) {
    return btTransform(btQuaternion::getIdentity(), ToBullet(by));
}

// Drag as a per-second fraction of speed lost, the way Bullet damps.
float Damping(float drag) {
    // exp(-drag) is the share of speed kept after a second: drag 0 gives 0, drag 1 gives about
    // 0.63. The result stays within the 0 to 1 that Bullet accepts; a negative drag counts as 0.
    return 1.0f - std::exp(-std::max(0.0f, drag));
}

template <class T> void EraseOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
    std::erase_if(list, [item](const std::unique_ptr<T>& owned) { return owned.get() == item; });
}

// Number of ancestors, 0 for a root; WriteBack sorts by it.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* at = transform.parent(); at != nullptr; at = at->parent()) {
        ++depth;
    }
    return depth;
}

// A quaternion and its negative are the same rotation, so the dot product is compared with 1 by
// its absolute value.
bool PosesDiffer(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() > PART_MOVE_EPSILON * PART_MOVE_EPSILON ||
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.0f) > PART_MOVE_EPSILON;
}

} // namespace

PhysicsWorld::Impl::Impl() {
    dynamics.setGravity({0.0f, DEFAULT_GRAVITY, 0.0f});
    dynamics.getSolverInfo().m_numIterations = PhysicsWorld::DefaultSolverIterations;
    // The pair cache keeps this pointer without owning it, so the filter has to stay in place for
    // as long as the cache is used.
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
}

PhysicsWorld::Impl::~Impl() {
    // Constraints refer to their bodies, so they go before the bodies do.
    for (auto& joint : joints) {
        Disconnect(*joint);
    }
    for (auto& body : bodies) {
        if (body->inWorld) {
            dynamics.removeRigidBody(body->rigid.get());
        }
    }
    for (auto& collider : colliders) {
        if (collider->object != nullptr) {
            dynamics.removeCollisionObject(collider->object.get());
        }
    }
}

// Searches from the collider's own object upwards, so the nearest Rigidbody wins. One without a
// binding is not in the world and is passed over, which lets the collider join a body further up.
BodyBinding* PhysicsWorld::Impl::FindBody(const Collider& collider) {
    for (const Transform* at = &collider.transform(); at != nullptr; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            if (const auto* body = dynamic_cast<const Rigidbody*>(component.get())) {
                if (BodyBinding* binding = PhysicsWorld::BindingOf(*body)) {
                    return binding;
                }
            }
        }
    }
    return nullptr;
}

void PhysicsWorld::Impl::Sync(bool forStep) {
    // A step refreshes every bound itself; queries need them now.
    boundsNow = !forStep;
    if (attachmentsDirty) {
        ResolveAttachments();
    }
    if (filterDirty) {
        RefreshFilters();
    }
    SyncColliders();
    SyncBodies();
    // Comes after SyncBodies, because a rebuild that shifts a centre of mass marks the body's
    // joints dirty.
    if (jointsDirty) {
        ConnectJoints();
    }
    // Placements made outside a Sync, such as those from ApplyBodySettings, update their bounds at
    // once.
    boundsNow = true;
}

// Only registers the collider. Its shape and its role, part of a body or object of its own, are
// settled by the next Sync.
void PhysicsWorld::Impl::AddCollider(Collider& collider) {
    auto binding = std::make_unique<ColliderBinding>();
    binding->collider = &collider;
    // Colliders, bodies and joints draw from one counter, so a higher id means added later; Attach
    // orders parts by it.
    binding->id = nextId++;
    binding->info.collider = binding.get();
    binding->info.layer = collider.gameObject().layer;
    BindingOf(collider) = binding.get();
    colliders.push_back(std::move(binding));
    attachmentsDirty = true;
}

void PhysicsWorld::Impl::RemoveCollider(Collider& collider) {
    ColliderBinding* binding = BindingOf(collider);
    if (binding == nullptr) {
        return;
    }
    // The world or a compound may still point at this shape, so it is taken out before the binding
    // is destroyed.
    Detach(*binding);
    contacts.Forget(binding->id);
    BindingOf(collider) = nullptr;
    EraseOwned(colliders, binding);
}

// Rebuilds the shape when it was marked dirty, or when the scale or the mesh version differs from
// those it was built with. A shape that fails to build also clears the dirty flag, so it is tried
// again only after another change.
void PhysicsWorld::Impl::EnsureShape(ColliderBinding& binding) {
    const Collider& collider = *binding.collider;
    const ColliderShape shape = collider.shape();
    const glm::vec3 scale = collider.transform().lossyScale();
    const std::uint64_t meshVersion = shape.mesh != nullptr ? shape.mesh->version() : 0;
    if (!binding.shapeDirty && scale == binding.builtScale &&
        meshVersion == binding.builtMeshVersion) {
        return;
    }
    binding.built = detail::BuildShape(shape, scale, collider.gameObject().name);
    if (binding.built.valid()) {
        // Lets PartOf and Detach get from a compound's child back to its collider.
        binding.built.shape->setUserPointer(&binding);
    }
    binding.builtScale = scale;
    binding.builtMeshVersion = meshVersion;
    binding.shapeDirty = false;
}

// Takes the object out of the world, renews its shape and settings, and adds it again, so that no
// pair or bounds from the old shape live on.
void PhysicsWorld::Impl::RefreshStandalone(ColliderBinding& binding) {
    if (binding.object != nullptr) {
        dynamics.removeCollisionObject(binding.object.get());
    }
    EnsureShape(binding);
    if (!binding.built.valid()) {
        // Without a valid shape there is no object at all, but the binding stays and a later
        // change can bring the object back.
        binding.object.reset();
        return;
    }
    if (binding.object == nullptr) {
        binding.object = std::make_unique<btCollisionObject>();
    }
    const Collider& collider = *binding.collider;
    binding.info.isTrigger = collider.isTrigger();
    binding.info.layer = collider.gameObject().layer;
    binding.object->setCollisionShape(binding.built.shape.get());
    // Static even when the collider follows a body: it is moved by PlaceStandalone, not by the
    // solver. The extra flag lets a trigger detect overlaps without pushing anything.
    binding.object->setCollisionFlags(
        btCollisionObject::CF_STATIC_OBJECT |
        (binding.info.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    binding.object->setUserPointer(&binding.info);
    // Placed before it is added, so it enters the broadphase with the right bounds.
    PlaceStandalone(binding);
    dynamics.addCollisionObject(binding.object.get());
}

void PhysicsWorld::Impl::PlaceStandalone(ColliderBinding& binding) {
    const Transform& transform = binding.collider->transform();
    const glm::quat rotation = transform.rotation();
    // The offset is rotated but not scaled, as BuildShape was already given the scale.
    const glm::vec3 center = transform.position() + rotation * binding.built.offset;
    // Recorded before the check below, so a pose that is not finite is not tried again until the
    // Transform changes.
    binding.syncedVersion = transform.worldVersion();
    binding.synced = true;
    if (!detail::IsFinite(center)) {
        if (!binding.warnedPose) {
            spdlog::warn("collider on '{}' has a position that is not a finite number; it stays "
                         "where it was",
                         binding.collider->gameObject().name);
            binding.warnedPose = true;
        }
        return;
    }
    binding.object->setWorldTransform(MakeTransform(center, rotation));
    // An object not yet added has no broadphase handle, and adding it computes its bounds anyway.
    if (boundsNow && binding.object->getBroadphaseHandle() != nullptr) {
        dynamics.updateSingleAabb(binding.object.get());
    }
}

// Undoes whichever role the collider had and leaves it unresolved, so ResolveAttachments gives it
// a new one. The built shape must still be the one in the compound, because it is removed by its
// pointer.
void PhysicsWorld::Impl::Detach(ColliderBinding& binding) {
    if (binding.inCompound && binding.attached != nullptr && binding.built.valid()) {
        BodyBinding& body = *binding.attached;
        std::erase(body.parts, &binding);
        body.compound->removeChildShape(binding.built.shape.get());
        // Bullet fills the gap with the last child: removing A from A, B, C leaves C, B, and C's
        // index goes from 2 to 0. All indices are therefore read anew.
        for (int i = 0; i < body.compound->getNumChildShapes(); ++i) {
            static_cast<ColliderBinding*>(body.compound->getChildShape(i)->getUserPointer())
                ->childIndex = i;
        }
        // Centre of mass and inertia depend on the parts, so the body has to be rebuilt.
        body.shapeDirty = true;
    } else if (binding.inCompound && binding.attached != nullptr) {
        // A part without a valid shape was never added to the compound; only the list knows it.
        std::erase(binding.attached->parts, &binding);
        binding.attached->shapeDirty = true;
    }
    if (binding.object != nullptr) {
        dynamics.removeCollisionObject(binding.object.get());
        binding.object.reset();
    }
    binding.inCompound = false;
    binding.attached = nullptr;
    binding.info.body = nullptr;
    binding.childIndex = -1;
    binding.resolved = false;
}

// Puts the collider into the role chosen by ResolveAttachments, which must have set `attached` and
// `inCompound` beforehand.
void PhysicsWorld::Impl::Attach(ColliderBinding& binding) {
    binding.info.body = binding.attached;
    binding.resolved = true;
    if (binding.inCompound) {
        auto& parts = binding.attached->parts;
        // Sorted by id, so a part that leaves and comes back takes its old place: with parts 2 and
        // 9 in the list, part 5 goes between them.
        const auto at = std::lower_bound(
            parts.begin(), parts.end(), &binding,
            [](const ColliderBinding* a, const ColliderBinding* b) { return a->id < b->id; });
        parts.insert(at, &binding);
        // The child shape itself is added by RebuildBody.
        binding.attached->shapeDirty = true;
    } else {
        RefreshStandalone(binding);
    }
}

void PhysicsWorld::Impl::ResolveAttachments() {
    attachmentsDirty = false;
    // A body that came or went can change the nearest body of colliders already resolved, so they
    // are all looked up again. Otherwise only unresolved ones are.
    const bool everyCollider = bodiesChanged;
    bodiesChanged = false;
    for (auto& owned : colliders) {
        ColliderBinding& binding = *owned;
        if (binding.resolved && !everyCollider) {
            continue;
        }
        const Collider& collider = *binding.collider;
        BodyBinding* body = FindBody(collider);
        // Triggers and meshes stay objects of their own even under a body. `attached` still names
        // that body, which is how the layer filter keeps the two from colliding.
        const bool inCompound = body != nullptr && !collider.isTrigger() &&
                                collider.shape().kind != ColliderShape::Kind::Mesh;
        if (binding.resolved && body == binding.attached && inCompound == binding.inCompound) {
            continue;
        }
        Detach(binding);
        binding.attached = body;
        binding.inCompound = inCompound;
        Attach(binding);
    }
    // SyncColliders compares with this root to notice that a collider was moved to another
    // hierarchy.
    for (auto& owned : colliders) {
        owned->resolvedRoot = &owned->collider->transform().root();
    }
}

// Bullet asks the filter when a pair first forms. Renewing each proxy drops its pairs and lets
// them form again under the current rules.
void PhysicsWorld::Impl::RefreshFilters() {
    filterDirty = false;
    for (auto& collider : colliders) {
        if (collider->object != nullptr) {
            dynamics.refreshBroadphaseProxy(collider->object.get());
        }
    }
    for (auto& body : bodies) {
        if (body->inWorld) {
            dynamics.refreshBroadphaseProxy(body->rigid.get());
        }
    }
}

void PhysicsWorld::Impl::SyncColliders() {
    for (auto& owned : colliders) {
        ColliderBinding& binding = *owned;
        const Collider& collider = *binding.collider;
        Transform& transform = collider.transform();
        const bool moved = !binding.synced || transform.worldVersion() != binding.syncedVersion;
        // A new hierarchy can mean a new body. The collider is still handled in its old role here
        // and gets its new one after the loop.
        if (moved && &transform.root() != binding.resolvedRoot) {
            binding.resolved = false;
            attachmentsDirty = true;
        }
        if (moved && transform.lossyScale() != binding.builtScale) {
            binding.shapeDirty = true;
        }
        // A mesh can be edited without its Transform moving, so its version is checked every time.
        if (const Mesh* mesh = collider.shape().mesh;
            mesh != nullptr && mesh->version() != binding.builtMeshVersion) {
            binding.shapeDirty = true;
        }
        const int layer = collider.gameObject().layer;
        if (binding.shapeDirty) {
            if (binding.inCompound) {
                // The compound holds the old shape, so the part has to leave before that shape is
                // replaced. It is attached again below, and SyncBodies then rebuilds the body with
                // the new one.
                Detach(binding);
                attachmentsDirty = true;
            } else {
                RefreshStandalone(binding);
            }
        } else if (moved && binding.object != nullptr) {
            PlaceStandalone(binding);
        } else if (moved && binding.inCompound) {
            UpdatePartPose(binding);
        }
        // A part in a compound has no proxy of its own; there the body's layer decides, and
        // SyncBodies looks after it.
        if (layer != binding.info.layer) {
            binding.info.layer = layer;
            if (binding.object != nullptr) {
                dynamics.refreshBroadphaseProxy(binding.object.get());
            }
        }
    }
    // Runs before SyncBodies, so parts detached in the loop are back in their lists when the body
    // is rebuilt.
    if (attachmentsDirty) {
        ResolveAttachments();
    }
}

void PhysicsWorld::Impl::UpdatePartPose(ColliderBinding& part) {
    const Transform& transform = part.collider->transform();
    part.syncedVersion = transform.worldVersion();
    part.synced = true;
    BodyBinding& body = *part.attached;
    // A part on the body's own object moves with it and keeps its place. A negative index means
    // the part is not in the compound and there is no child to update.
    if (&transform == &body.body->transform() || part.childIndex < 0) {
        return;
    }
    const glm::vec3 center = transform.position() + transform.rotation() * part.built.offset;
    // Read from right to left: world pose, then the body's frame, then relative to the centre of
    // mass. Without rotation, a part at x = 5 on a body at x = 2 with its centre at 1 lands at 5 -
    // 2 - 1 = 2.
    const btTransform relative = Offset(-body.centerOfMass) *
                                 PoseOf(body.body->transform()).inverse() *
                                 MakeTransform(center, transform.rotation());
    // When the whole body moves, the part's world version changes but its place inside the body
    // does not, so this is the usual way out.
    if (!PosesDiffer(relative, part.partPose)) {
        return;
    }
    part.partPose = relative;
    body.compound->updateChildTransform(part.childIndex, relative, true);
    if (boundsNow && body.inWorld) {
        dynamics.updateSingleAabb(body.rigid.get());
    }
}

void PhysicsWorld::Impl::SyncBodies() {
    for (auto& owned : bodies) {
        BodyBinding& binding = *owned;
        const Rigidbody& body = *binding.body;
        const int layer = body.gameObject().layer;
        if (layer != binding.info.layer) {
            binding.info.layer = layer;
            dynamics.refreshBroadphaseProxy(binding.rigid.get());
        }
        // A rebuild also places the body, so a move that came with it needs no second step.
        if (binding.shapeDirty) {
            RebuildBody(binding);
        } else if (!binding.synced || body.transform().worldVersion() != binding.syncedVersion) {
            // A dynamic body moved by the game is teleported. A kinematic one keeps its earlier
            // interpolation pose, and Bullet works out from the difference how fast it pushes
            // others.
            PlaceBody(binding, !body.isKinematic());
        }
    }
}

// Finds each part's pose in the body's frame and the common centre of mass, builds a new compound
// around that centre, and swaps it in while the body is out of the world. An empty parts list is
// fine: the centre is then the body's origin.
void PhysicsWorld::Impl::RebuildBody(BodyBinding& binding) {
    const Transform& bodyTransform = binding.body->transform();
    const btTransform toBody = PoseOf(bodyTransform).inverse();
    struct Placed {
        ColliderBinding* part;
        btTransform pose;
    };
    std::vector<Placed> placed;
    glm::vec3 weighted(0.0f);
    float volume = 0.0f;
    for (ColliderBinding* part : binding.parts) {
        EnsureShape(*part);
        part->childIndex = -1;
        const Transform& transform = part->collider->transform();
        part->syncedVersion = transform.worldVersion();
        part->synced = true;
        if (!part->built.valid()) {
            continue;
        }
        const glm::vec3 center = transform.position() + transform.rotation() * part->built.offset;
        const btTransform pose = toBody * MakeTransform(center, transform.rotation());
        placed.push_back({part, pose});
        // Parts weigh by volume, as if of one density: volume 1 at x = 0 and volume 3 at x = 4 put
        // the centre at 12 / 4 = 3.
        weighted += part->built.volume * ToGlm(pose.getOrigin());
        volume += part->built.volume;
    }
    const glm::vec3 previousCenter = binding.centerOfMass;
    binding.centerOfMass = volume > 0.0f ? weighted / volume : glm::vec3(0.0f);
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(placed.size()));
    for (const Placed& entry : placed) {
        // Bullet takes a body's origin as its centre of mass, so every child is shifted back by
        // that centre.
        entry.part->partPose = Offset(-binding.centerOfMass) * entry.pose;
        entry.part->childIndex = compound->getNumChildShapes();
        compound->addChildShape(entry.part->partPose, entry.part->built.shape.get());
    }
    if (binding.inWorld) {
        dynamics.removeRigidBody(binding.rigid.get());
    }
    // The body turns to the new compound before the next line frees the old one.
    binding.rigid->setCollisionShape(compound.get());
    binding.compound = std::move(compound);
    // Needs the new compound for the inertia, and PlaceBody needs the new centre, so both come
    // after the swap.
    ApplyMassProperties(binding);
    PlaceBody(binding, true);
    dynamics.addRigidBody(binding.rigid.get());
    binding.inWorld = true;
    binding.shapeDirty = false;
    // Constraint frames are measured from the centre of mass; once it moves, they would hold the
    // joint at the wrong spot until rebuilt.
    if (binding.centerOfMass != previousCenter) {
        for (auto& joint : joints) {
            if (joint->bodyA == &binding || joint->bodyB == &binding) {
                joint->dirty = true;
                jointsDirty = true;
            }
        }
    }
}

void PhysicsWorld::Impl::PlaceBody(BodyBinding& binding, bool teleport) {
    const Transform& transform = binding.body->transform();
    // Bullet's pose is that of the centre of mass: an unrotated body at x = 2 with its centre at 1
    // is placed at 3. WriteBack does the reverse.
    const btTransform pose = PoseOf(transform) * Offset(binding.centerOfMass);
    binding.syncedVersion = transform.worldVersion();
    binding.synced = true;
    if (!detail::IsFinite(ToGlm(pose.getOrigin()))) {
        spdlog::warn("rigidbody on '{}' has a position that is not a finite number; it stays "
                     "where it was",
                     binding.body->gameObject().name);
        return;
    }
    binding.rigid->setWorldTransform(pose);
    // Matching the interpolation pose keeps the jump from being read as motion, and waking the
    // body lets it react to its new surroundings.
    if (teleport) {
        binding.rigid->setInterpolationWorldTransform(pose);
        binding.rigid->activate(true);
    }
    if (boundsNow && binding.rigid->getBroadphaseHandle() != nullptr) {
        dynamics.updateSingleAabb(binding.rigid.get());
    }
}

void PhysicsWorld::Impl::ApplyMassProperties(BodyBinding& binding) {
    const Rigidbody& body = *binding.body;
    if (body.isKinematic()) {
        // Zero mass means infinite mass to Bullet, so nothing can push a kinematic body.
        binding.rigid->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (binding.compound->getNumChildShapes() > 0) {
            binding.compound->calculateLocalInertia(body.mass(), inertia);
        } else {
            // A solid ball has inertia 2/5 × mass × radius²: mass 1 gives 0.4 × 1 × 0.25 = 0.1.
            // Left at zero, the body could not be turned by torques.
            const float ball = 0.4f * body.mass() * EMPTY_BODY_RADIUS * EMPTY_BODY_RADIUS;
            inertia = btVector3(ball, ball, ball);
        }
        binding.rigid->setMassProps(body.mass(), inertia);
    }
    // setMassProps changes only the local inertia; the world-space tensor has to be derived from
    // it again.
    binding.rigid->updateInertiaTensor();
}

void PhysicsWorld::Impl::AddBody(Rigidbody& body) {
    auto binding = std::make_unique<BodyBinding>();
    binding->body = &body;
    binding->id = nextId++;
    // Holds no children until the first RebuildBody, but Bullet already needs a shape for the body
    // to enter the world.
    binding->compound = std::make_unique<btCompoundShape>();
    const btRigidBody::btRigidBodyConstructionInfo construction(body.mass(), nullptr,
                                                                binding->compound.get());
    binding->rigid = std::make_unique<btRigidBody>(construction);
    binding->info.isBody = true;
    binding->info.body = binding.get();
    binding->info.layer = body.gameObject().layer;
    binding->rigid->setUserPointer(&binding->info);
    BindingOf(body) = binding.get();
    // Passing true places the body and sets its activation state. It is not in the world yet, so
    // the removal and re-adding inside are skipped.
    ApplyBodySettings(*binding, true);
    dynamics.addRigidBody(binding->rigid.get());
    binding->inWorld = true;
    // Has to follow ApplyBodySettings, which sets both velocities to zero.
    if (!body.isKinematic()) {
        binding->rigid->setLinearVelocity(ToBullet(BodyVelocity(body)));
        binding->rigid->setAngularVelocity(ToBullet(BodyAngularVelocity(body)));
    }
    binding->shapeDirty = true;
    bodies.push_back(std::move(binding));
    attachmentsDirty = true;
    // Makes ResolveAttachments look at all colliders, since some may now belong to this body
    // instead of one further up.
    bodiesChanged = true;
    jointsDirty = true;
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& body) {
    BodyBinding* binding = BindingOf(body);
    if (binding == nullptr) {
        return;
    }
    // Read while the rigid body still exists, so the component keeps its motion for when it joins
    // again.
    BodyVelocity(body) = ToGlm(binding->rigid->getLinearVelocity());
    BodyAngularVelocity(body) = ToGlm(binding->rigid->getAngularVelocity());
    // Constraints refer to the rigid body and colliders to its binding; both let go before either
    // is destroyed.
    DisconnectJointsOf(*binding);
    for (auto& collider : colliders) {
        if (collider->attached == binding) {
            Detach(*collider);
        }
    }
    if (binding->inWorld) {
        dynamics.removeRigidBody(binding->rigid.get());
    }
    BindingOf(body) = nullptr;
    EraseOwned(bodies, binding);
    attachmentsDirty = true;
    bodiesChanged = true;
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyBinding& binding, bool kinematicChanged) {
    const Rigidbody& body = *binding.body;
    btRigidBody& rigid = *binding.rigid;
    // Bullet files a body as static or moving at the moment it is added, so a change of role takes
    // it out and puts it back.
    if (kinematicChanged && binding.inWorld) {
        dynamics.removeRigidBody(&rigid);
    }
    const int kinematicFlag = btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(body.isKinematic() ? rigid.getCollisionFlags() | kinematicFlag
                                               : rigid.getCollisionFlags() & ~kinematicFlag);
    ApplyMassProperties(binding);
    rigid.setDamping(Damping(body.drag()), Damping(body.angularDrag()));
    // Adding a body or setting the world's gravity overwrites the body's own gravity unless this
    // flag is set, so a zero gravity alone would not last.
    const int gravityFlag = BT_DISABLE_WORLD_GRAVITY;
    rigid.setFlags(body.useGravity() ? rigid.getFlags() & ~gravityFlag
                                     : rigid.getFlags() | gravityFlag);
    rigid.setGravity(body.useGravity() ? dynamics.getGravity() : btVector3(0, 0, 0));
    if (kinematicChanged) {
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        // Forced, because the plain setter refuses to leave DISABLE_DEACTIVATION. A kinematic body
        // stays awake so that its moves are always noticed.
        rigid.forceActivationState(body.isKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        PlaceBody(binding, true);
    }
    if (kinematicChanged && binding.inWorld) {
        dynamics.addRigidBody(&rigid);
    }
}

void PhysicsWorld::Impl::AddJoint(Joint& joint) {
    auto binding = std::make_unique<JointBinding>();
    binding->joint = &joint;
    binding->id = nextId++;
    BindingOf(joint) = binding.get();
    joints.push_back(std::move(binding));
    jointsDirty = true;
}

void PhysicsWorld::Impl::RemoveJoint(Joint& joint) {
    JointBinding* binding = BindingOf(joint);
    if (binding == nullptr) {
        return;
    }
    Disconnect(*binding);
    BindingOf(joint) = nullptr;
    EraseOwned(joints, binding);
}

// The world lets go of the constraint before it is destroyed. Calling this on an unconnected joint
// does nothing.
void PhysicsWorld::Impl::Disconnect(JointBinding& joint) {
    if (joint.constraint != nullptr) {
        dynamics.removeConstraint(joint.constraint.get());
        joint.constraint.reset();
    }
}

void PhysicsWorld::Impl::DisconnectJointsOf(const BodyBinding& body) {
    for (auto& joint : joints) {
        if (joint->bodyA == &body || joint->bodyB == &body) {
            Disconnect(*joint);
            joint->bodyA = nullptr;
            joint->bodyB = nullptr;
            // With the frames dropped, the next connection fixes the joint at the poses the
            // objects have then.
            joint->hasFrames = false;
            joint->dirty = true;
            jointsDirty = true;
        }
    }
}

void PhysicsWorld::Impl::ConnectJoints() {
    // A joint that cannot connect yet does not raise the flag again; it is retried when something
    // else does, such as AddBody.
    jointsDirty = false;
    for (auto& owned : joints) {
        JointBinding& binding = *owned;
        if (!binding.dirty && binding.constraint != nullptr) {
            continue;
        }
        Disconnect(binding);
        const Joint& joint = *binding.joint;
        const Rigidbody* own = joint.GetComponent<Rigidbody>();
        BodyBinding* a = own != nullptr ? BindingOf(*own) : nullptr;
        if (a == nullptr) {
            if (!binding.warned) {
                spdlog::warn("joint on '{}' has no enabled Rigidbody on its object; it holds "
                             "nothing",
                             joint.gameObject().name);
                binding.warned = true;
            }
            continue;
        }
        const Rigidbody* connected = joint.connectedBody();
        if (connected == nullptr && JointExpectsBody(joint)) {
            continue; // its partner is gone; joining the world instead would pin it in the air
        }
        BodyBinding* b = connected != nullptr ? BindingOf(*connected) : nullptr;
        if (connected != nullptr && b == nullptr) {
            continue; // waits for the partner to join
        }
        // `a` is known to be set here, so a joint to the world, with `b` null, does not match.
        if (a == b) {
            if (!binding.warned) {
                spdlog::warn("joint on '{}' connects its body to itself; it holds nothing",
                             joint.gameObject().name);
                binding.warned = true;
            }
            continue;
        }
        const JointDescription description = joint.description();
        // Done once per connection of the pair. A later rebuild reuses these frames, so the joint
        // stays where it was even if the bodies have drifted a little.
        if (!binding.hasFrames) {
            const Transform& transform = joint.transform();
            const glm::quat rotation = transform.rotation();
            const btTransform world =
                detail::JointWorldFrame(description, transform.TransformPoint(joint.anchor()),
                                        rotation * joint.axis(), rotation * description.swingAxis);
            // The same world frame seen from each body, so the two coincide at the start. Without
            // a partner the second simply stays in world space.
            binding.frameA = PoseOf(transform).inverse() * world;
            binding.frameB =
                b != nullptr ? PoseOf(connected->transform()).inverse() * world : world;
            binding.hasFrames = true;
        }
        // Moves the frames from the Transform to the current centre of mass: an anchor at x = 1
        // with the centre at 0.25 becomes 0.75.
        const btTransform frameA = Offset(-a->centerOfMass) * binding.frameA;
        const btTransform frameB =
            b != nullptr ? Offset(-b->centerOfMass) * binding.frameB : binding.frameB;
        binding.constraint = detail::BuildConstraint(
            description, *a->rigid, b != nullptr ? b->rigid.get() : nullptr, frameA, frameB);
        if (binding.constraint == nullptr) {
            continue;
        }
        // Bullet's flag turns collisions between the linked bodies off, hence the negation.
        dynamics.addConstraint(binding.constraint.get(), !joint.enableCollision());
        // Set only once connected; RebuildBody and DisconnectJointsOf find a body's joints through
        // these two.
        binding.bodyA = a;
        binding.bodyB = b;
        binding.dirty = false;
    }
}

void PhysicsWorld::Impl::WriteBack() {
    std::vector<BodyBinding*> moved;
    for (auto& owned : bodies) {
        BodyBinding& binding = *owned;
        if (!binding.inWorld || binding.body->isKinematic()) {
            continue;
        }
        const bool awake = binding.rigid->isActive();
        // A body that has just fallen asleep is written one more time, so its Transform gets the
        // final pose. After that it costs nothing until it wakes.
        if (awake || binding.awakeLastStep) {
            moved.push_back(&binding);
        }
        binding.awakeLastStep = awake;
    }
    // Parents first, so a child body's pose is not moved again by its parent's.
    std::vector<std::pair<int, BodyBinding*>> ordered;
    ordered.reserve(moved.size());
    for (BodyBinding* binding : moved) {
        ordered.emplace_back(Depth(binding->body->transform()), binding);
    }
    // Stable, so bodies of equal depth keep the order in which they were added.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, binding] : ordered) {
        const btTransform& pose = binding->rigid->getWorldTransform();
        const glm::quat rotation = ToGlm(pose.getRotation());
        // Goes back from the centre of mass to the Transform's origin, with the centre turned into
        // world space first.
        const glm::vec3 position = ToGlm(pose.getOrigin()) - rotation * binding->centerOfMass;
        // A pose that has become infinite or NaN is not written, and the Transform keeps its last
        // good one.
        if (detail::IsFinite(position)) {
            binding->body->transform().SetPositionAndRotation(position, rotation);
        }
    }
    // Recording the versions after all the writes makes SyncBodies see nothing new; otherwise it
    // would teleport and wake each body because of its own motion.
    for (const auto& [depth, binding] : ordered) {
        binding->syncedVersion = binding->body->transform().worldVersion();
        binding->synced = true;
    }
}

} // namespace engine
