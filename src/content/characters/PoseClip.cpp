/*
 * Turns lists of whole-body poses into animation clips with keys per bone. PlantFeet can settle
 * the hip height of a pose before it becomes a key, MakePoseClip writes the keys, and MirrorClip
 * derives the opposite side from a finished clip.
 */
#include "content/characters/PoseClip.h"

#include "content/characters/CharacterSkeleton.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Pose.h"
#include "engine/anim/Skeleton.h"

#include <algorithm>

namespace content::characters {

namespace {

// A bone held at the same nonzero angle in all keys counts as moving too, since without keys it
// would lose that angle.
bool Moves(const std::vector<PoseKey>& keys, int bone) {
    return std::any_of(keys.begin(), keys.end(), [bone](const PoseKey& key) {
        return key.pose.angles[static_cast<size_t>(bone)] != glm::vec3(0.0f);
    });
}

} // namespace

ClipPointer MakePoseClip(std::string name, float length, bool loop,
                         const std::vector<PoseKey>& keys) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name), length, loop);
    for (int bone = 0; bone < engine::HUMAN_BONE_COUNT; ++bone) {
        if (!Moves(keys, bone)) {
            continue;
        }
        // Once a bone moves in one pose it is keyed in all of them, zeros included, so that it
        // returns to rest where a pose says so. Times are scaled by the length: 0.5 in a clip of
        // length 1.2 becomes 0.6.
        for (const PoseKey& key : keys) {
            clip->SetEulerKey(bone, key.time * length, key.pose.angles[static_cast<size_t>(bone)]);
        }
    }
    const bool hipsMove = std::any_of(keys.begin(), keys.end(), [](const PoseKey& key) {
        return key.pose.hips != glm::vec3(0.0f);
    });
    if (hipsMove) {
        for (const PoseKey& key : keys) {
            clip->SetOffsetKey(engine::BoneIndex(HumanBone::Hips), key.time * length,
                               key.pose.hips);
        }
    }
    return clip;
}

ClipPointer MirrorClip(const ClipPointer& clip, std::string name) {
    return std::make_shared<const engine::AnimationClip>(
        clip->Mirrored(std::move(name), *CharacterSkeleton()));
}

BodyPose PlantFeet(BodyPose pose) {
    const engine::Skeleton& skeleton = *CharacterSkeleton();
    // Clearing the height first makes the result independent of the height passed in. If the lower
    // ankle then sits 0.04 below its rest height, the hips go up by 0.04.
    pose.hips.y = 0.0f;
    const std::vector<glm::vec3> at = engine::ModelSpacePositions(skeleton, pose.ToPose());
    const float lowestAnkle =
        std::min(at[static_cast<size_t>(engine::BoneIndex(HumanBone::LeftFoot))].y,
                 at[static_cast<size_t>(engine::BoneIndex(HumanBone::RightFoot))].y);
    pose.hips.y = AnkleRestHeight() - lowestAnkle;
    return pose;
}

} // namespace content::characters
