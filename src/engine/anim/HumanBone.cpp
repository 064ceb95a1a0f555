/*
 * Gives humanoid bones their names and finds each one's counterpart on the other side. Both work
 * on the enumerator's number, so the name table and the side ranges depend on the order in which
 * HumanBone lists its bones.
 */
#include "engine/anim/HumanBone.h"

#include <array>

namespace engine {

namespace {

// Indexed by BoneIndex, so a bone added to or moved in HumanBone needs the same change here.
constexpr std::array<std::string_view, HUMAN_BONE_COUNT> NAMES = {
    "Hips",          "Spine",         "Chest",        "Neck",        "Head",
    "HeadEnd",       "LeftShoulder",  "LeftUpperArm", "LeftForearm", "LeftHand",
    "RightShoulder", "RightUpperArm", "RightForearm", "RightHand",   "LeftThigh",
    "LeftShin",      "LeftFoot",      "RightThigh",   "RightShin",   "RightFoot",
};

} // namespace

std::string_view HumanBoneName(HumanBone bone) {
    const int index = BoneIndex(bone);
    // Count and out-of-range values get an empty name instead of reading past the table.
    return index >= 0 && index < HUMAN_BONE_COUNT ? NAMES[static_cast<size_t>(index)] : "";
}

HumanBone MirrorBone(HumanBone bone) {
    // Each side's bones run in the same order, so a side swap is a fixed index shift.
    const int index = BoneIndex(bone);
    const auto within = [index](HumanBone first, HumanBone last) {
        return index >= BoneIndex(first) && index <= BoneIndex(last);
    };
    // 10 - 6 = 4, so LeftHand at 9 maps to RightHand at 13.
    constexpr int ARM_SHIFT =
        BoneIndex(HumanBone::RightShoulder) - BoneIndex(HumanBone::LeftShoulder);
    // 17 - 14 = 3, so LeftShin at 15 maps to RightShin at 18.
    constexpr int LEG_SHIFT = BoneIndex(HumanBone::RightThigh) - BoneIndex(HumanBone::LeftThigh);
    if (within(HumanBone::LeftShoulder, HumanBone::LeftHand)) {
        return static_cast<HumanBone>(index + ARM_SHIFT);
    }
    if (within(HumanBone::RightShoulder, HumanBone::RightHand)) {
        return static_cast<HumanBone>(index - ARM_SHIFT);
    }
    if (within(HumanBone::LeftThigh, HumanBone::LeftFoot)) {
        return static_cast<HumanBone>(index + LEG_SHIFT);
    }
    if (within(HumanBone::RightThigh, HumanBone::RightFoot)) {
        return static_cast<HumanBone>(index - LEG_SHIFT);
    }
    return bone;
}

} // namespace engine
