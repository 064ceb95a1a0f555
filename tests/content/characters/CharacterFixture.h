#pragma once

#include "content/characters/CharacterAnimators.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterSkeleton.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Pose.h"
#include "engine/anim/Rig.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>
#include <memory>

namespace characters_test {

using engine::HumanBone;

// A character made for a test: its animator, its rig and the model root the bones hang from.
struct Character {
    engine::Animator* animator;
    engine::Rig* rig;
    engine::Transform* model;

    // A bone's place in the model root's frame: x to the character's right, z ahead.
    glm::vec3 At(HumanBone bone) const {
        return model->InverseTransformPoint(rig->bone(bone)->position());
    }
};

class CharacterFixture : public ::testing::Test {
protected:
    engine::World world;

    Character Make(std::shared_ptr<const engine::RuntimeAnimatorController> controller,
                   std::shared_ptr<const engine::Skeleton> skeleton =
                       content::characters::CharacterSkeleton()) {
        engine::GameObject* root = world.CreateGameObject("character");
        engine::GameObject* model = world.CreateGameObject("model", &root->transform());
        engine::Rig* rig = model->AddComponent<engine::Rig>();
        rig->Build(std::move(skeleton));
        auto* animator = root->AddComponent<engine::Animator>(std::move(controller));
        animator->SetRig(rig);
        return {animator, rig, &model->transform()};
    }

    static bool Plays(const engine::Animator& animator, int layer, const char* state) {
        return animator.GetCurrentAnimatorStateInfo(layer).IsName(state) ||
               animator.GetNextAnimatorStateInfo(layer).IsName(state);
    }

    // The state's time from the current state when it is that one, else from the next.
    static float TimeOf(const engine::Animator& animator, int layer, const char* state) {
        const engine::AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(layer);
        if (current.IsName(state)) {
            return current.normalizedTime;
        }
        const engine::AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(layer);
        return next.IsName(state) ? next.normalizedTime : -1.0f;
    }
};

// Bone positions of a clip's pose in the model root's frame.
inline std::vector<glm::vec3> PoseAt(const engine::AnimationClip& clip, float normalizedTime) {
    engine::Pose pose;
    pose.Resize(engine::HUMAN_BONE_COUNT);
    clip.Sample(normalizedTime * clip.length(), engine::BoneMask::All(), pose);
    return engine::ModelSpacePositions(*content::characters::CharacterSkeleton(), pose);
}

inline glm::vec3 BoneAt(const std::vector<glm::vec3>& positions, HumanBone bone) {
    return positions[static_cast<size_t>(engine::BoneIndex(bone))];
}

} // namespace characters_test
