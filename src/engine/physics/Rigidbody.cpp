/*
 * Keeps a body's settings and passes them to Bullet while the component is in the physics world,
 * which a non-null binding_ marks. OnEnable asks the world to add the body and OnDisable to remove
 * it. Without a binding, setters only store their value and forces are dropped. Mass, drag,
 * gravity and kinematic changes go through PhysicsWorld::BodySettingsChanged, while velocities,
 * forces and sleep act on the Bullet body directly.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Bindings.h"
#include "engine/physics/detail/BulletMath.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Lighter bodies make the solver blow up.
constexpr float MIN_MASS = 1e-7f;

using detail::IsFinite;
using detail::ToBullet;
using detail::ToGlm;

// A single NaN handed to Bullet would spread to whatever the body touches, so callers drop the
// value when this returns false.
bool CheckFinite(glm::vec3 value, const GameObject& owner, const char* what) {
    if (IsFinite(value)) {
        return true;
    }
    spdlog::warn("rigidbody on '{}': {} is not a finite number; ignored", owner.name, what);
    return false;
}

} // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    // NaN compares false with everything, so the range test alone would let it through. A mass of
    // 0 or -3 becomes 1e-7.
    if (!std::isfinite(mass) || mass < MIN_MASS) {
        spdlog::warn("rigidbody on '{}': mass {} is too small; using {}", gameObject().name, mass,
                     MIN_MASS);
        mass = MIN_MASS;
    }
    mass_ = mass;
    if (binding_ != nullptr) {
        world().GetService<PhysicsWorld>().BodySettingsChanged(*this);
    }
}

void Rigidbody::SetDrag(float drag) {
    // The argument order matters: with zero first, NaN also comes out as zero.
    drag_ = std::max(0.0f, drag);
    if (binding_ != nullptr) {
        world().GetService<PhysicsWorld>().BodySettingsChanged(*this);
    }
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    if (binding_ != nullptr) {
        world().GetService<PhysicsWorld>().BodySettingsChanged(*this);
    }
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the same mode again must not stop a moving body, as the lines below would.
    if (isKinematic_ == kinematic) {
        return;
    }
    // Stored before the world is told, because BodySettingsChanged compares it with Bullet's flag
    // to notice the switch.
    isKinematic_ = kinematic;
    velocity_ = glm::vec3(0.0f);
    angularVelocity_ = glm::vec3(0.0f);
    if (binding_ != nullptr) {
        world().GetService<PhysicsWorld>().BodySettingsChanged(*this);
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity_ == useGravity) {
        return;
    }
    useGravity_ = useGravity;
    if (binding_ != nullptr) {
        world().GetService<PhysicsWorld>().BodySettingsChanged(*this);
    }
}

glm::vec3 Rigidbody::velocity() const {
    // The simulation changes the velocity in Bullet, so the stored copy counts only while there is
    // no binding.
    return binding_ != nullptr ? ToGlm(binding_->rigid->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    if (!CheckFinite(velocity, gameObject(), "velocity") || isKinematic_) {
        return;
    }
    velocity_ = velocity;
    if (binding_ != nullptr) {
        binding_->rigid->setLinearVelocity(ToBullet(velocity));
        // Bullet does not move sleeping bodies, and setting a velocity does not wake them.
        binding_->rigid->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    return binding_ != nullptr ? ToGlm(binding_->rigid->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
    if (!CheckFinite(velocity, gameObject(), "angular velocity") || isKinematic_) {
        return;
    }
    angularVelocity_ = velocity;
    if (binding_ != nullptr) {
        binding_->rigid->setAngularVelocity(ToBullet(velocity));
        binding_->rigid->activate(true);
    }
}

glm::vec3 Rigidbody::centerOfMass() const {
    if (binding_ == nullptr) {
        return glm::vec3(0.0f);
    }
    // The centre depends on the attached shapes, so a pending shape change is applied first.
    if (binding_->shapeDirty) {
        world().GetService<PhysicsWorld>().SyncTransforms();
    }
    return binding_ != nullptr ? binding_->centerOfMass : glm::vec3(0.0f);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    // The centre is local and is turned but not scaled. With centre (0, 1, 0), position (5, 0, 0)
    // and a quarter turn about z, the result is (4, 0, 0).
    return transform().position() + transform().rotation() * centerOfMass();
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    // Nothing is saved for later: a force on a body outside the world, or on a kinematic one, is
    // lost.
    if (binding_ == nullptr || isKinematic_ || !CheckFinite(force, gameObject(), "force")) {
        return;
    }
    btRigidBody& rigid = *binding_->rigid;
    // Bullet divides by mass, so the two mass-free modes multiply by it first: an acceleration of
    // 3 on mass 2 is applied as force 6. Forces build up until the next step, while impulses
    // change the velocity at once.
    switch (mode) {
    case ForceMode::Force:
        rigid.applyCentralForce(ToBullet(force));
        break;
    case ForceMode::Acceleration:
        rigid.applyCentralForce(ToBullet(force * mass_));
        break;
    case ForceMode::Impulse:
        rigid.applyCentralImpulse(ToBullet(force));
        break;
    case ForceMode::VelocityChange:
        rigid.applyCentralImpulse(ToBullet(force * mass_));
        break;
    }
    rigid.activate(true);
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
    if (binding_ == nullptr || isKinematic_ || !CheckFinite(force, gameObject(), "force") ||
        !CheckFinite(position, gameObject(), "force position")) {
        return;
    }
    btRigidBody& rigid = *binding_->rigid;
    // Bullet wants the offset from the centre of mass in world axes, not a world position. A zero
    // offset gives no spin.
    const btVector3 arm = ToBullet(position - worldCenterOfMass());
    switch (mode) {
    case ForceMode::Force:
        rigid.applyForce(ToBullet(force), arm);
        break;
    case ForceMode::Acceleration:
        rigid.applyForce(ToBullet(force * mass_), arm);
        break;
    case ForceMode::Impulse:
        rigid.applyImpulse(ToBullet(force), arm);
        break;
    case ForceMode::VelocityChange:
        rigid.applyImpulse(ToBullet(force * mass_), arm);
        break;
    }
    rigid.activate(true);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (binding_ == nullptr || isKinematic_ || !CheckFinite(torque, gameObject(), "torque")) {
        return;
    }
    btRigidBody& rigid = *binding_->rigid;
    // The two mass-free modes turn an angular acceleration or velocity change into a torque.
    const btMatrix3x3 inertia = rigid.getInvInertiaTensorWorld().inverse();
    // Bullet applies the inverse inertia to what it gets, so multiplying by the inertia cancels it
    // and leaves the requested change in spin.
    switch (mode) {
    case ForceMode::Force:
        rigid.applyTorque(ToBullet(torque));
        break;
    case ForceMode::Acceleration:
        rigid.applyTorque(inertia * ToBullet(torque));
        break;
    case ForceMode::Impulse:
        rigid.applyTorqueImpulse(ToBullet(torque));
        break;
    case ForceMode::VelocityChange:
        rigid.applyTorqueImpulse(inertia * ToBullet(torque));
        break;
    }
    rigid.activate(true);
}

void Rigidbody::Sleep() {
    if (binding_ == nullptr || isKinematic_) {
        return;
    }
    btRigidBody& rigid = *binding_->rigid;
    // Stopped before sleeping, or the old motion would resume when something wakes the body.
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    rigid.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (binding_ != nullptr && !isKinematic_) {
        binding_->rigid->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    return binding_ != nullptr && !isKinematic_ && !binding_->rigid->isActive();
}

void Rigidbody::OnEnable() {
    world().GetService<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    // Unlike OnEnable this accepts that no physics exists, in which case there is nothing to
    // leave.
    if (auto* physics = world().FindService<PhysicsWorld>()) {
        physics->RemoveBody(*this);
    }
}

} // namespace engine
