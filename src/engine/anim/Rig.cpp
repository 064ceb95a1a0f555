/*
 * Ties a skeleton's bones to Transforms in the scene and writes poses onto them. Build creates the
 * bone objects, while Bind looks up existing ones by name; either fills bones_ in skeleton order.
 * ApplyPose then uses one index for the mask, the pose, the skeleton's rest values and the
 * Transform. Until one of the two has been given a skeleton, bone lookups return null and posing
 * does nothing.
 */
#include "engine/anim/Rig.h"

#include "engine/anim/Pose.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Searches depth first: a child is tested before its own descendants, and those before the next
// sibling. With duplicate names, the first one met in that order wins.
Transform* FindDescendant(const Transform& under, std::string_view name) {
    for (Transform* child : under.children()) {
        if (child->gameObject().name == name) {
            return child;
        }
        if (Transform* deeper = FindDescendant(*child, name)) {
            return deeper;
        }
    }
    return nullptr;
}

} // namespace

void Rig::Build(std::shared_ptr<const Skeleton> skeleton) {
    skeleton_ = std::move(skeleton);
    bones_.clear();
    if (!skeleton_) {
        spdlog::error("rig on '{}' built without a skeleton", gameObject().name);
        return;
    }
    std::vector<Transform*> made;
    made.reserve(static_cast<size_t>(skeleton_->boneCount()));
    for (const BoneDefinition& definition : skeleton_->bones()) {
        // Skeleton guarantees that a parent's index is lower than its child's, so the parent's
        // Transform is already in made. Bones without a parent go under this rig's own object.
        Transform* parent =
            definition.parent >= 0 ? made[static_cast<size_t>(definition.parent)] : &transform();
        GameObject* boneObject = world().CreateGameObject(definition.name, parent);
        // Bone objects take the layer of the rig's object as it is now; a later change there is
        // not passed on.
        boneObject->layer = gameObject().layer;
        Transform& boneTransform = boneObject->transform();
        boneTransform.SetLocalPosition(definition.restPosition);
        boneTransform.SetLocalRotation(definition.restRotation);
        made.push_back(&boneTransform);
        bones_.emplace_back(&boneTransform);
    }
}

void Rig::Bind(std::shared_ptr<const Skeleton> skeleton) {
    skeleton_ = std::move(skeleton);
    bones_.clear();
    if (!skeleton_) {
        spdlog::error("rig on '{}' bound without a skeleton", gameObject().name);
        return;
    }
    for (const BoneDefinition& definition : skeleton_->bones()) {
        Transform* found = FindDescendant(transform(), definition.name);
        if (found == nullptr) {
            spdlog::warn("rig on '{}' has no bone object '{}'; that bone is not animated",
                         gameObject().name, definition.name);
        }
        // A missing bone is stored as null rather than left out, so later bones keep the index the
        // skeleton gives them.
        bones_.emplace_back(found);
    }
}

Transform* Rig::bone(int index) const {
    if (index < 0 || index >= boneCount()) {
        return nullptr;
    }
    return bones_[static_cast<size_t>(index)].Get();
}

Transform* Rig::FindBone(std::string_view name) const {
    // An unknown name gives index -1, which bone() turns into null.
    return skeleton_ ? bone(skeleton_->IndexOf(name)) : nullptr;
}

void Rig::ApplyPose(const Pose& pose, BoneMask mask) {
    if (!skeleton_) {
        return;
    }
    // A pose made for fewer bones moves just those; the rest of the rig stays as it was.
    const int count = std::min(boneCount(), pose.boneCount());
    for (int index = 0; index < count; ++index) {
        if (!mask.Contains(index)) {
            continue;
        }
        Transform* boneTransform = bones_[static_cast<size_t>(index)].Get();
        // Covers bones Bind did not find as well as objects destroyed since.
        if (boneTransform == nullptr) {
            continue;
        }
        const BoneDefinition& rest = skeleton_->bone(index);
        const auto at = static_cast<size_t>(index);
        // The pose is a change from rest, applied in the bone's rested frame, so the rest rotation
        // must stand on the left; swapping the factors gives another result once both are not
        // identity.
        boneTransform->SetLocalRotation(rest.restRotation * pose.rotations[at]);
        boneTransform->SetLocalPosition(rest.restPosition + pose.offsets[at]);
    }
}

void Rig::ResetToRestPose() {
    // Resize fills the pose with identity rotations and zero offsets, so ApplyPose writes the
    // plain rest values.
    Pose rest;
    rest.Resize(boneCount());
    ApplyPose(rest, BoneMask::All());
}

} // namespace engine
