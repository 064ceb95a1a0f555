/*
 * Sizes poses, returns chosen bones to rest and blends one pose into another. BlendPose walks the
 * bones both poses have and hands partial weights to BlendRotation, changing its first argument in
 * place.
 */
#include "engine/anim/Pose.h"

namespace engine {

void Pose::Resize(int bones) {
    const auto count = static_cast<size_t>(bones < 0 ? 0 : bones);
    rotations.assign(count, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    offsets.assign(count, glm::vec3(0.0f));
}

void Pose::SetRest(BoneMask mask) {
    for (int bone = 0; bone < boneCount(); ++bone) {
        if (mask.Contains(bone)) {
            rotations[static_cast<size_t>(bone)] = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
            offsets[static_cast<size_t>(bone)] = glm::vec3(0.0f);
        }
    }
}

glm::quat BlendRotation(glm::quat from, glm::quat to, float weight) {
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative makes the blend take the shorter way round.
    if (glm::dot(from, to) < 0.0f) {
        to = -to;
    }
    const glm::quat mixed = from * (1.0f - weight) + to * weight;
    const float length = glm::length(mixed);
    // Scaling back to unit length keeps the result a rotation. Unit inputs and a weight from 0 to
    // 1 never come near zero length here, so the fallback catches degenerate input.
    return length > 1e-6f ? mixed / length : from;
}

void BlendPose(Pose& into, const Pose& target, float weight, BoneMask mask) {
    if (weight <= 0.0f) {
        return;
    }
    const int count = into.boneCount() < target.boneCount() ? into.boneCount() : target.boneCount();
    // Full weight copies the values exactly, with no rounding from the blend, and weights above 1
    // cannot overshoot.
    const bool copy = weight >= 1.0f;
    for (int bone = 0; bone < count; ++bone) {
        if (!mask.Contains(bone)) {
            continue;
        }
        const auto at = static_cast<size_t>(bone);
        if (copy) {
            into.rotations[at] = target.rotations[at];
            into.offsets[at] = target.offsets[at];
        } else {
            into.rotations[at] = BlendRotation(into.rotations[at], target.rotations[at], weight);
            into.offsets[at] = glm::mix(into.offsets[at], target.offsets[at], weight);
        }
    }
}

} // namespace engine
