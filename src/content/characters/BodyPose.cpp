/*
 * Does pose arithmetic in Euler degrees: poses are added, scaled, blended and mirrored bone by
 * bone together with the hip shift. ToPose is the step that turns degrees into engine quaternions.
 */
#include "content/characters/BodyPose.h"

#include "engine/anim/Pose.h"
#include "engine/core/Transform.h"

namespace content::characters {

BodyPose BodyPose::Mirrored() const {
    BodyPose mirrored;
    for (int index = 0; index < engine::HUMAN_BONE_COUNT; ++index) {
        const auto bone = static_cast<HumanBone>(index);
        const glm::vec3 degrees = (*this)[bone];
        // A reflection across the centre plane keeps pitch and flips turn and tip.
        mirrored[engine::MirrorBone(bone)] = {degrees.x, -degrees.y, -degrees.z};
    }
    // Only the sideways part of the hip shift changes sign; height and forward travel look the
    // same in a mirror.
    mirrored.hips = {-hips.x, hips.y, hips.z};
    return mirrored;
}

engine::Pose BodyPose::ToPose() const {
    engine::Pose pose;
    pose.Resize(engine::HUMAN_BONE_COUNT);
    for (size_t index = 0; index < angles.size(); ++index) {
        pose.rotations[index] = engine::EulerToQuat(angles[index]);
    }
    pose.offsets[static_cast<size_t>(engine::BoneIndex(HumanBone::Hips))] = hips;
    return pose;
}

BodyPose operator+(BodyPose a, const BodyPose& b) {
    for (size_t index = 0; index < a.angles.size(); ++index) {
        a.angles[index] += b.angles[index];
    }
    a.hips += b.hips;
    return a;
}

BodyPose operator*(BodyPose pose, float factor) {
    for (glm::vec3& degrees : pose.angles) {
        degrees *= factor;
    }
    pose.hips *= factor;
    return pose;
}

BodyPose Lerp(const BodyPose& a, const BodyPose& b, float t) {
    // t isn't clamped, and angles blend as plain numbers: 170 to -170 passes through 0 at t = 0.5,
    // not through 180.
    return a * (1.0f - t) + b * t;
}

BodyPose PoseOf(std::initializer_list<std::pair<HumanBone, glm::vec3>> bones, glm::vec3 hips) {
    BodyPose pose;
    for (const auto& [bone, degrees] : bones) {
        // A bone listed twice keeps its last value, and unlisted bones stay at zero.
        pose[bone] = degrees;
    }
    pose.hips = hips;
    return pose;
}

BodyPose BothArms(glm::vec3 upperArm, glm::vec3 forearm) {
    BodyPose left;
    left[HumanBone::LeftUpperArm] = upperArm;
    left[HumanBone::LeftForearm] = forearm;
    // Adding works as a merge because each half is zero where the other is set.
    return left + left.Mirrored();
}

} // namespace content::characters
