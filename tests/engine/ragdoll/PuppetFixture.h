/*
 * Builds a complete character before each test, in an order that matters: the rig needs the
 * skeleton, and the puppet is built from the finished rig. The animator sits on the root and plays
 * a looping stance on the model's bones, while the puppet's bodies hang under a sibling object.
 * Tests then step the world and read bones through the rig.
 */
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/HumanBone.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/anim/Rig.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/Puppet.h"

#include <gtest/gtest.h>
#include <memory>

namespace ragdoll_test {

using engine::HumanBone;

// A character standing on a floor: root, the animated model (child 0) and the puppet (child 1).
class PuppetFixture : public ::testing::Test {
protected:
    engine::World world;
    std::shared_ptr<const engine::Skeleton> skeleton = engine::MakeHumanoidSkeleton();
    // These pointers are borrowed from objects in the world and are valid only as long as it
    // lives.
    engine::GameObject* root = nullptr;
    engine::Rig* rig = nullptr;
    engine::Animator* animator = nullptr;
    engine::Puppet* puppet = nullptr;

    void SetUp() override {
        engine::GameObject* floor = world.CreateGameObject("floor");
        // The box is 1 thick, so its top lies at y = 0, the height of the character's root.
        floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(40.0f, 1.0f, 40.0f));

        root = world.CreateGameObject("character");
        engine::GameObject* model = world.CreateGameObject("model", &root->transform());
        rig = model->AddComponent<engine::Rig>();
        rig->Build(skeleton);
        animator = root->AddComponent<engine::Animator>(StandingController());
        engine::GameObject* ragdoll = world.CreateGameObject("puppet", &root->transform());
        puppet = ragdoll->AddComponent<engine::Puppet>();
        puppet->Build(*rig, engine::HumanoidPuppet(*skeleton));
    }

    // Stands with the arms a little out and the knees soft, swaying the spine.
    static std::shared_ptr<const engine::AnimatorController> StandingController() {
        using namespace engine;
        auto stand = std::make_shared<AnimationClip>("stand", 1.0f, true);
        stand->SetEulerKey(BoneIndex(HumanBone::Spine), 0.0f, {-5.0f, 0.0f, 0.0f});
        // The spine leans from −5 to 5 degrees in half a second, so the pose keeps changing and
        // bodies that stopped following would show it.
        stand->SetEulerKey(BoneIndex(HumanBone::Spine), 0.5f, {5.0f, 0.0f, 0.0f});
        stand->SetEulerKey(BoneIndex(HumanBone::LeftUpperArm), 0.0f, {0.0f, 0.0f, -20.0f});
        // One key holds the arm still for the whole clip, and the opposite sign mirrors the left
        // arm.
        stand->SetEulerKey(BoneIndex(HumanBone::RightUpperArm), 0.0f, {0.0f, 0.0f, 20.0f});
        auto controller = std::make_shared<AnimatorController>("standing");
        controller->AddState(controller->AddLayer("Base"),
                             {.name = "Stand", .motion = controller->ClipMotion("Stand", stand)});
        return controller;
    }

    glm::vec3 BonePosition(HumanBone bone) const { return rig->bone(bone)->position(); }
};

} // namespace ragdoll_test
