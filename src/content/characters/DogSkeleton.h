#pragma once

#include <memory>

namespace engine {
class Skeleton;
}

namespace content::characters {

// The dog's own small rig: a pelvis at the back, a spine bone at the shoulders, four legs of
// two bones and a tail. Legs hang straight down at rest; -x swings a leg forward.
enum class DogBone {
    Pelvis,
    Spine,
    Neck,
    Head,
    Tail,
    FrontLeftLeg,
    FrontLeftPaw,
    FrontRightLeg,
    FrontRightPaw,
    BackLeftLeg,
    BackLeftPaw,
    BackRightLeg,
    BackRightPaw,
    Count,
};

inline constexpr int DOG_BONE_COUNT = static_cast<int>(DogBone::Count);

constexpr int DogBoneIndex(DogBone bone) {
    return static_cast<int>(bone);
}

std::shared_ptr<const engine::Skeleton> DogSkeleton();

} // namespace content::characters
