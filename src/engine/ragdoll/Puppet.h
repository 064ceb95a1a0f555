#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ragdoll/PuppetDefinition.h"

#include <vector>

namespace engine {

class Animator;
class Rig;
class Rigidbody;
class Transform;

enum class PuppetState {
    Alive, // the bodies follow the animated bones
    Dead,  // the bodies fall freely and the bones follow them
};

enum class PuppetMode {
    Active,   // the bodies are in the physics world
    Disabled, // they are not: the bones are animated alone
};

// A ragdoll over a character's Rig: capsules on the major bones joined like a body's joints.
// The body objects hang flat under this object, so the game can switch the whole puppet off by
// deactivating it; switched on again, the bodies start from the pose the bones hold then.
class Puppet : public Component {
public:
    // Makes one body object per definition, placed on its bone, on `layer`.
    void Build(Rig& rig, const PuppetDefinition& definition, int layer = 0);
    // The animator turned off while dead; by default the one over the rig.
    void SetAnimator(Animator* animator);

    // Goes limp: dead and active, with the animator off.
    void Kill();
    // Back to the animation: alive, disabled, with the animator on.
    void Restore();

    PuppetState state() const { return state_; }
    void SetState(PuppetState state);
    PuppetMode mode() const { return mode_; }
    void SetMode(PuppetMode mode);

    // In definition order: for a humanoid the hips first and the chest second.
    const std::vector<Ref<Rigidbody>>& bodies() const { return bodies_; }
    Rigidbody* body(int index) const;
    Rig* rig() const { return rig_.Get(); }

    void OnEnable() override;
    void LateUpdate() override;

private:
    Animator* TargetAnimator() const;
    void FollowBones();
    void DriveBones();
    void ApplyModeAndState(bool wasSimulating);
    bool Simulating() const { return mode_ == PuppetMode::Active && state_ == PuppetState::Dead; }

    Ref<Rig> rig_;
    Ref<Animator> animator_;
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<int> bones_;
    PuppetState state_ = PuppetState::Alive;
    PuppetMode mode_ = PuppetMode::Active;
};

} // namespace engine
