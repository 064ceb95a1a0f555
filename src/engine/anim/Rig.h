#pragma once

#include "engine/anim/BoneMask.h"
#include "engine/anim/HumanBone.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton;
class Transform;
struct Pose;

// The bones of a character as Transforms under its model root (the object this component is
// on), so the game can read them and hang things on them. An Animator writes poses onto it.
class Rig : public Component {
public:
    // Makes one child object per bone, named after it and placed at its rest pose.
    void Build(std::shared_ptr<const Skeleton> skeleton);
    // Uses existing descendants named after the bones; a missing one is logged and skipped.
    void Bind(std::shared_ptr<const Skeleton> skeleton);

    const Skeleton* skeleton() const { return skeleton_.get(); }
    const std::shared_ptr<const Skeleton>& sharedSkeleton() const { return skeleton_; }
    int boneCount() const { return static_cast<int>(bones_.size()); }
    // Null for an index outside the skeleton or a bone that no longer exists.
    Transform* bone(int index) const;
    Transform* bone(HumanBone humanBone) const { return bone(BoneIndex(humanBone)); }
    Transform* FindBone(std::string_view name) const;

    void ApplyPose(const Pose& pose, BoneMask mask);
    void ResetToRestPose();

private:
    std::shared_ptr<const Skeleton> skeleton_;
    std::vector<Ref<Transform>> bones_;
};

} // namespace engine
