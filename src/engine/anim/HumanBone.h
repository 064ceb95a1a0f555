#pragma once

#include "engine/anim/BoneMask.h"

#include <initializer_list>
#include <string_view>

namespace engine {

// The bones of the humanoid rig, in skeleton order: a humanoid skeleton's bone index is the
// enumerator's value, so clips and masks made for one humanoid fit every humanoid.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    HeadEnd, // top of the head; nothing animates it, hats and crowns hang there
    LeftShoulder,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
    Count,
};

inline constexpr int HUMAN_BONE_COUNT = static_cast<int>(HumanBone::Count);

constexpr int BoneIndex(HumanBone bone) {
    return static_cast<int>(bone);
}

std::string_view HumanBoneName(HumanBone bone);
// The same bone on the other side of the body; centre bones are their own mirror.
HumanBone MirrorBone(HumanBone bone);

inline BoneMask HumanMask(std::initializer_list<HumanBone> bones) {
    BoneMask mask;
    for (const HumanBone bone : bones) {
        mask = mask.With(BoneIndex(bone));
    }
    return mask;
}

} // namespace engine
