/*
 * Builds physics bodies for a rig's bones and copies poses between the two. While active and
 * alive, the bodies are kinematic and follow the bones; once dead, they are simulated and the
 * bones follow them, with the animator switched off. Build must run first, as it fills `bodies_`
 * and `bones_`, two lists that share their indices and keep parents ahead of children. Changes of
 * mode or state go through ApplyModeAndState, and LateUpdate then picks the copying direction each
 * frame.
 */
#include "engine/ragdoll/Puppet.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// An index outside 0 to 2 falls back to Y, so 0 gives (1, 0, 0) and 3 gives (0, 1, 0).
glm::vec3 AxisVector(int axis) {
    glm::vec3 vector(0.0f);
    vector[axis < 0 || axis > 2 ? 1 : axis] = 1.0f;
    return vector;
}

// The joint sits on the child's object and connects to the parent's body. For a cone, the
// direction from bone to capsule centre serves as the twist axis: a centre of (0, -0.2, 0) gives
// (0, -1, 0).
void Join(GameObject& object, Rigidbody& parent, const PuppetBodyDefinition& definition) {
    if (definition.joint == PuppetJointKind::Hinge) {
        auto* hinge = object.AddComponent<HingeJoint>();
        hinge->SetAxis({1.0f, 0.0f, 0.0f});
        hinge->SetLimits(definition.hingeMin, definition.hingeMax);
        hinge->SetUseLimits(true);
        hinge->SetConnectedBody(&parent);
        return;
    }
    auto* cone = object.AddComponent<ConeTwistJoint>();
    const float length = glm::length(definition.center);
    // Twist turns about the limb; a body centred on its bone twists about its capsule.
    cone->SetAxis(length > 1e-4f ? definition.center / length : AxisVector(definition.axis));
    cone->SetSwingAxis({1.0f, 0.0f, 0.0f});
    cone->SetLimits(definition.twistLimit, definition.swingLimit1, definition.swingLimit2);
    cone->SetConnectedBody(&parent);
}

} // namespace

void Puppet::Build(Rig& rig, const PuppetDefinition& definition, int layer) {
    rig_ = &rig;
    bodies_.clear();
    bones_.clear();
    // Has one slot per definition entry, null for those left out, so parent indices keep their
    // meaning. `bodies_` has no such gaps and can therefore be shorter.
    std::vector<Rigidbody*> made;
    for (const PuppetBodyDefinition& entry : definition.bodies) {
        Transform* bone = rig.bone(entry.bone);
        // A parent must come earlier in the list, because its body has to exist before a joint can
        // connect to it.
        if (bone == nullptr || entry.parentBody >= static_cast<int>(made.size())) {
            spdlog::error("puppet on '{}': body on bone {} has no bone or a later parent; left out",
                          gameObject().name, entry.bone);
            made.push_back(nullptr);
            continue;
        }
        GameObject* object =
            world().CreateGameObject(bone->gameObject().name + " Body", &transform());
        object->layer = layer;
        // Posed before the joint is added, so that the joint is set up with the bodies where the
        // bones are.
        object->transform().SetPositionAndRotation(bone->position(), bone->rotation());
        auto* body = object->AddComponent<Rigidbody>();
        body->SetMass(entry.mass);
        body->SetKinematic(state_ == PuppetState::Alive);
        object->AddComponent<CapsuleCollider>(entry.center, entry.radius, entry.height, entry.axis);
        // A body with no parent, or whose parent was left out, gets no joint.
        if (entry.parentBody >= 0 && made[static_cast<size_t>(entry.parentBody)] != nullptr) {
            Join(*object, *made[static_cast<size_t>(entry.parentBody)], entry);
        }
        made.push_back(body);
        bodies_.emplace_back(body);
        bones_.push_back(entry.bone);
    }
    // New bodies have not simulated yet, so in active mode they take their pose from the bones
    // even when the state is already dead.
    ApplyModeAndState(false);
}

void Puppet::SetAnimator(Animator* animator) {
    animator_ = animator;
}

// An animator set explicitly wins; without one, the search starts at the rig's object and goes up
// through its parents.
Animator* Puppet::TargetAnimator() const {
    if (Animator* set = animator_.Get()) {
        return set;
    }
    Rig* rig = rig_.Get();
    return rig != nullptr ? rig->gameObject().GetComponentInParent<Animator>() : nullptr;
}

// Counts only the bodies that were built, so after an omission the index no longer equals the one
// in the definition.
Rigidbody* Puppet::body(int index) const {
    if (index < 0 || index >= static_cast<int>(bodies_.size())) {
        return nullptr;
    }
    return bodies_[static_cast<size_t>(index)].Get();
}

void Puppet::Kill() {
    // Asked before the fields change, since ApplyModeAndState needs to know how things stood until
    // now. The other setters keep the same order.
    const bool wasSimulating = Simulating();
    mode_ = PuppetMode::Active;
    state_ = PuppetState::Dead;
    ApplyModeAndState(wasSimulating);
}

// Ends up disabled as well as alive: the bodies are switched off without being posed, and the
// animator gets the bones back.
void Puppet::Restore() {
    const bool wasSimulating = Simulating();
    state_ = PuppetState::Alive;
    mode_ = PuppetMode::Disabled;
    ApplyModeAndState(wasSimulating);
}

void Puppet::SetState(PuppetState state) {
    const bool wasSimulating = Simulating();
    state_ = state;
    ApplyModeAndState(wasSimulating);
}

void Puppet::SetMode(PuppetMode mode) {
    const bool wasSimulating = Simulating();
    mode_ = mode;
    ApplyModeAndState(wasSimulating);
}

void Puppet::ApplyModeAndState(bool wasSimulating) {
    const bool active = mode_ == PuppetMode::Active;
    const bool dead = state_ == PuppetState::Dead;
    // Bodies that were not simulating last lay where the puppet died before, or were left
    // behind while disabled: they start from the animation.
    if (active && (!dead || !wasSimulating)) {
        // Skipped for bodies that are dead and were already simulating, so killing a puppet twice
        // does not snap it back to the bones.
        FollowBones();
    }
    for (const Ref<Rigidbody>& entry : bodies_) {
        Rigidbody* body = entry.Get();
        if (body == nullptr) {
            continue;
        }
        // Depends on the state alone, so a disabled puppet already has the right setting when it
        // becomes active.
        body->SetKinematic(!dead);
        for (const auto& component : body->gameObject().components()) {
            component->SetEnabled(active);
        }
        if (active && dead) {
            body->WakeUp();
        }
    }
    // Off only while the bodies drive the bones; otherwise both would write the same bones.
    if (Animator* animator = TargetAnimator()) {
        animator->SetEnabled(!(active && dead));
    }
}

void Puppet::FollowBones() {
    const Rig* rig = rig_.Get();
    if (rig == nullptr) {
        return;
    }
    for (size_t index = 0; index < bodies_.size(); ++index) {
        Rigidbody* body = bodies_[index].Get();
        const Transform* bone = rig->bone(bones_[index]);
        if (body != nullptr && bone != nullptr) {
            body->transform().SetPositionAndRotation(bone->position(), bone->rotation());
        }
    }
}

void Puppet::DriveBones() {
    const Rig* rig = rig_.Get();
    if (rig == nullptr) {
        return;
    }
    // Parents first, so each bone is placed after the bone it hangs from.
    for (size_t index = 0; index < bodies_.size(); ++index) {
        const Rigidbody* body = bodies_[index].Get();
        Transform* bone = rig->bone(bones_[index]);
        if (body != nullptr && bone != nullptr) {
            // Position is copied along with rotation, so a bone stays on its body even where a
            // joint has given way a little.
            bone->SetPositionAndRotation(body->transform().position(),
                                         body->transform().rotation());
        }
    }
}

// Brings living bodies to the current pose at once instead of at the next LateUpdate. Dead ones
// keep the pose they fell into.
void Puppet::OnEnable() {
    if (mode_ == PuppetMode::Active && state_ == PuppetState::Alive) {
        FollowBones();
    }
}

void Puppet::LateUpdate() {
    if (mode_ != PuppetMode::Active) {
        return;
    }
    // Poses are copied one way per frame; doing both would feed a pose back into its source.
    if (state_ == PuppetState::Alive) {
        FollowBones();
    } else {
        DriveBones();
    }
}

} // namespace engine
