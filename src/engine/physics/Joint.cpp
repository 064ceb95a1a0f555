/*
 * Keeps a joint's settings and forwards changes to the physics world while the joint has a
 * binding. The flag given to JointChanged says whether the frames must be taken again from the
 * current poses: true for partner, anchor, axis and collision changes, false for limits alone.
 * Settings changed without a binding are just stored.
 */
#include "engine/physics/Joint.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Bindings.h"

namespace engine {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    // Recorded apart from the reference so that a partner lost later can be told from one never
    // given; passing null on purpose clears it and ties the body to the world.
    expectsConnectedBody_ = body != nullptr;
    if (binding_ != nullptr) {
        world().GetService<PhysicsWorld>().JointChanged(*this, true);
    }
}

void Joint::SetAnchor(glm::vec3 anchor) {
    anchor_ = anchor;
    if (binding_ != nullptr) {
        world().GetService<PhysicsWorld>().JointChanged(*this, true);
    }
}

void Joint::SetAxis(glm::vec3 axis) {
    axis_ = axis;
    if (binding_ != nullptr) {
        world().GetService<PhysicsWorld>().JointChanged(*this, true);
    }
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    if (binding_ != nullptr) {
        world().GetService<PhysicsWorld>().JointChanged(*this, true);
    }
}

bool Joint::isConnected() const {
    // A bound joint may still lack its constraint, so SyncTransforms is run first and the
    // constraint tested again afterwards. This const query can therefore do work in the physics
    // world.
    if (binding_ != nullptr && binding_->constraint == nullptr) {
        world().GetService<PhysicsWorld>().SyncTransforms();
    }
    return binding_ != nullptr && binding_->constraint != nullptr;
}

void Joint::DescriptionChanged() {
    if (binding_ != nullptr) {
        world().GetService<PhysicsWorld>().JointChanged(*this, false);
    }
}

void Joint::FramesChanged() {
    if (binding_ != nullptr) {
        world().GetService<PhysicsWorld>().JointChanged(*this, true);
    }
}

void Joint::OnEnable() {
    world().GetService<PhysicsWorld>().AddJoint(*this);
}

void Joint::OnDisable() {
    if (auto* physics = world().FindService<PhysicsWorld>()) {
        physics->RemoveJoint(*this);
    }
}

} // namespace engine
