/*
 * Checks a bone list once, at construction, and answers lookups on it by name, mirror and
 * position. The constructor repairs bad parent and mirror links, so later code can walk the bones
 * in index order and find each parent already handled. ModelSpacePositions relies on this to place
 * the bones in a single pass.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/BoneMask.h"
#include "engine/anim/Pose.h"

#include <spdlog/spdlog.h>

namespace engine {

Skeleton::Skeleton(std::vector<BoneDefinition> bones) : bones_(std::move(bones)) {
    if (boneCount() > BoneMask::MAX_BONES) {
        spdlog::error("skeleton has {} bones; keeping the first {}", boneCount(),
                      BoneMask::MAX_BONES);
        // Trimmed before the links are checked, so they are tested against the final count: of 70
        // bones, one that names bone 66 as its mirror loses that link.
        bones_.resize(BoneMask::MAX_BONES);
    }
    for (int index = 0; index < boneCount(); ++index) {
        BoneDefinition& definition = bones_[static_cast<size_t>(index)];
        // Also catches a bone that names itself. With each parent at a lower index, no cycle can
        // form.
        if (definition.parent >= index) {
            spdlog::error("bone '{}' names parent {} that does not come before it; it hangs "
                          "from the model root instead",
                          definition.name, definition.parent);
            definition.parent = -1;
        }
        if (definition.mirror >= boneCount()) {
            spdlog::error("bone '{}' names mirror {} outside the skeleton", definition.name,
                          definition.mirror);
            definition.mirror = -1;
        }
    }
}

// Compares names in index order, so the first of several equal names is returned.
int Skeleton::IndexOf(std::string_view name) const {
    for (int index = 0; index < boneCount(); ++index) {
        if (bones_[static_cast<size_t>(index)].name == name) {
            return index;
        }
    }
    return -1;
}

int Skeleton::MirrorOf(int index) const {
    if (index < 0 || index >= boneCount()) {
        // An index outside the skeleton comes back unchanged, so the result is a valid index only
        // if the argument was.
        return index;
    }
    const int mirror = bones_[static_cast<size_t>(index)].mirror;
    return mirror >= 0 ? mirror : index;
}

std::vector<glm::vec3> ModelSpacePositions(const Skeleton& skeleton, const Pose& pose) {
    const auto count = static_cast<size_t>(skeleton.boneCount());
    std::vector<glm::vec3> positions(count, glm::vec3(0.0f));
    std::vector<glm::quat> rotations(count, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    for (size_t index = 0; index < count; ++index) {
        const BoneDefinition& bone = skeleton.bone(static_cast<int>(index));
        // Bones past the end of a shorter pose stay at rest, yet still follow their posed parents.
        const bool posed = static_cast<int>(index) < pose.boneCount();
        const glm::quat local =
            posed ? bone.restRotation * pose.rotations[index] : bone.restRotation;
        const glm::vec3 offset = posed ? pose.offsets[index] : glm::vec3(0.0f);
        const glm::vec3 at = bone.restPosition + offset;
        if (bone.parent < 0) {
            positions[index] = at;
            rotations[index] = local;
        } else {
            const auto parent = static_cast<size_t>(bone.parent);
            // rotations holds turns accumulated from the root, so the parent's entry carries the
            // offset into the model's frame. With the parent at (0, 1, 0) turned 90 degrees about
            // z, an offset of (0, 0.5, 0) lands at (-0.5, 1, 0).
            positions[index] = positions[parent] + rotations[parent] * at;
            rotations[index] = rotations[parent] * local;
        }
    }
    return positions;
}

} // namespace engine
