/*
 * Builds the humanoid skeleton from a set of body lengths. Each bone gets a rest position relative
 * to its parent, its name from HumanBoneName and its mirror from MirrorBone. Left-side offsets are
 * worked out first and the right side is derived from them, so the two sides stay symmetric.
 */
#include "engine/anim/HumanoidSkeleton.h"

#include "engine/anim/HumanBone.h"

namespace engine {

namespace {

// Leaves restRotation at its default identity, which keeps each offset aligned with the model
// root's axes.
BoneDefinition Bone(HumanBone bone, HumanBone parent, glm::vec3 restPosition) {
    BoneDefinition definition;
    definition.name = std::string(HumanBoneName(bone));
    definition.parent = BoneIndex(parent);
    definition.restPosition = restPosition;
    const HumanBone mirror = MirrorBone(bone);
    // MirrorBone returns a centre bone unchanged, while BoneDefinition marks such a bone with -1.
    definition.mirror = mirror == bone ? -1 : BoneIndex(mirror);
    return definition;
}

glm::vec3 MirrorX(glm::vec3 position) {
    return {-position.x, position.y, position.z};
}

} // namespace

std::shared_ptr<const Skeleton> MakeHumanoidSkeleton(const HumanoidProportions& size) {
    using B = HumanBone;
    std::vector<BoneDefinition> bones;
    bones.reserve(HUMAN_BONE_COUNT);

    // Built without Bone(), which needs a parent bone; the hips keep the default parent of -1 and
    // hang directly under the model root.
    BoneDefinition hips;
    hips.name = std::string(HumanBoneName(B::Hips));
    hips.restPosition = {0.0f, size.hipHeight, 0.0f};
    bones.push_back(hips);
    // The push order must follow HumanBone, since parent and mirror are stored as enumerator
    // values and used as indices into this list.
    bones.push_back(Bone(B::Spine, B::Hips, {0.0f, size.spineLength, 0.0f}));
    bones.push_back(Bone(B::Chest, B::Spine, {0.0f, size.chestLength, 0.0f}));
    bones.push_back(Bone(B::Neck, B::Chest, {0.0f, size.neckBase, 0.0f}));
    bones.push_back(Bone(B::Head, B::Neck, {0.0f, size.neckLength, 0.0f}));
    bones.push_back(Bone(B::HeadEnd, B::Head, {0.0f, size.headHeight, 0.0f}));

    const glm::vec3 leftShoulder{-size.shoulderInset, size.shoulderHeight, 0.0f};
    // Measured from the shoulder bone, so the inset is taken off: with the defaults, -0.06 and
    // then -0.14 put the upper arm 0.2 from the centre line.
    const glm::vec3 leftUpperArm{-(size.shoulderWidth - size.shoulderInset), 0.0f, 0.0f};
    const glm::vec3 forearm{0.0f, -size.upperArmLength, 0.0f};
    const glm::vec3 hand{0.0f, -size.forearmLength, 0.0f};
    bones.push_back(Bone(B::LeftShoulder, B::Chest, leftShoulder));
    bones.push_back(Bone(B::LeftUpperArm, B::LeftShoulder, leftUpperArm));
    bones.push_back(Bone(B::LeftForearm, B::LeftUpperArm, forearm));
    bones.push_back(Bone(B::LeftHand, B::LeftForearm, hand));
    bones.push_back(Bone(B::RightShoulder, B::Chest, MirrorX(leftShoulder)));
    bones.push_back(Bone(B::RightUpperArm, B::RightShoulder, MirrorX(leftUpperArm)));
    bones.push_back(Bone(B::RightForearm, B::RightUpperArm, forearm));
    bones.push_back(Bone(B::RightHand, B::RightForearm, hand));

    const glm::vec3 leftThigh{-size.hipWidth, 0.0f, 0.0f};
    // Negative y hangs each leg bone below its parent: by default 0.92 - 0.42 - 0.41 leaves the
    // foot bone 0.09 above the ground.
    const glm::vec3 shin{0.0f, -size.thighLength, 0.0f};
    const glm::vec3 foot{0.0f, -size.shinLength, 0.0f};
    bones.push_back(Bone(B::LeftThigh, B::Hips, leftThigh));
    bones.push_back(Bone(B::LeftShin, B::LeftThigh, shin));
    bones.push_back(Bone(B::LeftFoot, B::LeftShin, foot));
    bones.push_back(Bone(B::RightThigh, B::Hips, MirrorX(leftThigh)));
    bones.push_back(Bone(B::RightShin, B::RightThigh, shin));
    bones.push_back(Bone(B::RightFoot, B::RightShin, foot));

    return std::make_shared<const Skeleton>(std::move(bones));
}

} // namespace engine
