/*
 * Builds the dog's skeleton on first call and shares it afterwards. Bones refer to each other by
 * their place in the list, so they must be added in the order of the DogBone enum.
 */
#include "content/characters/DogSkeleton.h"

#include "engine/anim/Skeleton.h"

#include <vector>

namespace content::characters {

namespace {

// For leg bones, which have a twin on the other side; mirror names that twin.
engine::BoneDefinition Bone(const char* name, DogBone parent, glm::vec3 at, DogBone mirror) {
    return {.name = name,
            .parent = DogBoneIndex(parent),
            .restPosition = at,
            .mirror = DogBoneIndex(mirror)};
}

} // namespace

std::shared_ptr<const engine::Skeleton> DogSkeleton() {
    static const auto skeleton = [] {
        using D = DogBone;
        constexpr float LEG = 0.19f;
        std::vector<engine::BoneDefinition> bones;
        // The root: it names no parent, and its height carries the whole dog. Every other position
        // is relative to its parent.
        bones.push_back({.name = "Pelvis", .restPosition = {0.0f, 0.42f, -0.2f}});
        bones.push_back({.name = "Spine",
                         .parent = DogBoneIndex(D::Pelvis),
                         .restPosition = {0.0f, 0.02f, 0.4f}});
        bones.push_back({.name = "Neck",
                         .parent = DogBoneIndex(D::Spine),
                         .restPosition = {0.0f, 0.05f, 0.08f}});
        bones.push_back({.name = "Head",
                         .parent = DogBoneIndex(D::Neck),
                         .restPosition = {0.0f, 0.14f, 0.06f}});
        bones.push_back({.name = "Tail",
                         .parent = DogBoneIndex(D::Pelvis),
                         .restPosition = {0.0f, 0.04f, -0.05f}});
        // Front legs hang from the spine and back legs from the pelvis, yet their tops are level:
        // 0.42 + 0.02 - 0.04 and 0.42 - 0.02 both give 0.40. Changing one offset alone would leave
        // the dog standing unevenly.
        bones.push_back(Bone("FrontLeftLeg", D::Spine, {-0.08f, -0.04f, 0.02f}, D::FrontRightLeg));
        // One leg length down, at height 0.21; the lower leg hangs from here.
        bones.push_back(
            Bone("FrontLeftPaw", D::FrontLeftLeg, {0.0f, -LEG, 0.0f}, D::FrontRightPaw));
        bones.push_back(Bone("FrontRightLeg", D::Spine, {0.08f, -0.04f, 0.02f}, D::FrontLeftLeg));
        bones.push_back(
            Bone("FrontRightPaw", D::FrontRightLeg, {0.0f, -LEG, 0.0f}, D::FrontLeftPaw));
        bones.push_back(Bone("BackLeftLeg", D::Pelvis, {-0.08f, -0.02f, 0.0f}, D::BackRightLeg));
        bones.push_back(Bone("BackLeftPaw", D::BackLeftLeg, {0.0f, -LEG, 0.0f}, D::BackRightPaw));
        bones.push_back(Bone("BackRightLeg", D::Pelvis, {0.08f, -0.02f, 0.0f}, D::BackLeftLeg));
        bones.push_back(Bone("BackRightPaw", D::BackRightLeg, {0.0f, -LEG, 0.0f}, D::BackLeftPaw));
        return std::make_shared<const engine::Skeleton>(std::move(bones));
    }();
    return skeleton;
}

} // namespace content::characters
