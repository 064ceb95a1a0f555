#pragma once

#include "engine/anim/Skeleton.h"

#include <memory>

namespace engine {

// Lengths of a humanoid in world units, standing with its arms hanging at its sides. Every
// rest rotation is the identity, so a clip's rotations read directly as bone rotations.
struct HumanoidProportions {
    float hipHeight = 0.92f;     // hips above the ground
    float spineLength = 0.12f;   // hips to spine
    float chestLength = 0.2f;    // spine to chest
    float neckBase = 0.24f;      // chest to neck
    float neckLength = 0.09f;    // neck to head
    float headHeight = 0.27f;    // head to its top
    float shoulderHeight = 0.2f; // chest to the shoulder joints
    float shoulderInset = 0.06f; // centre line to the collar bones
    float shoulderWidth = 0.2f;  // centre line to the upper arms
    float upperArmLength = 0.28f;
    float forearmLength = 0.25f;
    float hipWidth = 0.1f; // centre line to each thigh
    float thighLength = 0.42f;
    float shinLength = 0.41f;
};

std::shared_ptr<const Skeleton> MakeHumanoidSkeleton(const HumanoidProportions& proportions = {});

} // namespace engine
