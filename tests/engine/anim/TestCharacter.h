/*
 * Provides the shared character for the animation tests: small procedural clips, a two-layer
 * controller built from them and a fixture that places rigged characters in a world.
 * RunnerController creates its clips first and then wires them into states and transitions, and it
 * keeps the clips reachable so that tests can compute expected poses from them. The fixture's
 * MakeCharacter accepts another controller too, so a test can use the same skeleton with its own
 * state machine.
 */
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/HumanBone.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/anim/Rig.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>
#include <memory>

namespace anim_test {

using engine::HumanBone;

// A clip that swings one bone about its x axis: from `from` to `to` degrees and, when looping,
// back again.
inline std::shared_ptr<engine::AnimationClip> Swing(const char* name, HumanBone bone, float from,
                                                    float to, float length, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, loop);
    const int index = engine::BoneIndex(bone);
    clip->SetEulerKey(index, 0.0f, {from, 0.0f, 0.0f});
    // A loop needs no third key, since wrapping round leads back to the first: a 2 s loop reaches
    // `to` at 1 s and is at `from` again at 2 s.
    clip->SetEulerKey(index, loop ? length * 0.5f : length, {to, 0.0f, 0.0f});
    return clip;
}

// Angle between two rotations in degrees, blind to the sign of the quaternion.
inline float DegreesBetween(glm::quat a, glm::quat b) {
    // A quaternion and its negation are the same rotation, hence the absolute value. Rounding can
    // push the dot product slightly above 1, where acos would give NaN, hence the clamp.
    const float dot = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(dot));
}

// A runner with a slapping left arm: a locomotion blend on "vel" (0 idle, 2 run) whose pace
// follows "runMult", and a left-arm layer that plays "hookL" once on its trigger.
struct RunnerController {
    std::shared_ptr<engine::AnimationClip> idle =
        Swing("idle", HumanBone::Spine, 0.0f, 6.0f, 2.0f, true);
    // The signs put the right thigh and the left arm opposite to the left thigh, as in a natural
    // stride. The second key at 0.3 s is half the loop.
    std::shared_ptr<engine::AnimationClip> run = [] {
        auto clip = std::make_shared<engine::AnimationClip>("run", 0.6f, true);
        for (const auto& [bone, sign] :
             {std::pair{HumanBone::LeftThigh, 1.0f}, std::pair{HumanBone::RightThigh, -1.0f},
              std::pair{HumanBone::LeftUpperArm, -1.0f}}) {
            clip->SetEulerKey(engine::BoneIndex(bone), 0.0f, {-35.0f * sign, 0.0f, 0.0f});
            clip->SetEulerKey(engine::BoneIndex(bone), 0.3f, {35.0f * sign, 0.0f, 0.0f});
        }
        return clip;
    }();
    // Swings out to its peak at 0.25 s and returns to rest at 0.5 s, so the one-shot ends where it
    // began.
    std::shared_ptr<engine::AnimationClip> hook = [] {
        auto clip = std::make_shared<engine::AnimationClip>("hook", 0.5f, false);
        const int arm = engine::BoneIndex(HumanBone::LeftUpperArm);
        clip->SetEulerKey(arm, 0.0f, {0.0f, 0.0f, 0.0f});
        clip->SetEulerKey(arm, 0.25f, {-80.0f, 0.0f, -70.0f});
        clip->SetEulerKey(arm, 0.5f, {0.0f, 0.0f, 0.0f});
        return clip;
    }();
    // Must stay below the clips: members are initialized in declaration order, and Make reads all
    // three.
    std::shared_ptr<engine::AnimatorController> controller = Make();

    std::shared_ptr<engine::AnimatorController> Make() const {
        using namespace engine;
        auto made = std::make_shared<AnimatorController>("runner");
        made->AddParameter("vel", AnimatorParameterType::Float);
        // Defaults to 1 because it multiplies the locomotion pace; at 0 the state would stand
        // still.
        made->AddParameter("runMult", AnimatorParameterType::Float, 1.0f);
        made->AddParameter("hookL", AnimatorParameterType::Trigger);
        const int base = made->AddLayer("Base");
        AnimatorState locomotion{
            .name = "Locomotion",
            .motion = made->BlendMotion("vel", {{0.0f, "Idle", idle}, {2.0f, "Run", run}})};
        locomotion.speedParameter = made->FindParameter("runMult");
        made->AddState(base, locomotion);
        const int hand =
            made->AddLayer("LeftHand", HumanMask({HumanBone::LeftShoulder, HumanBone::LeftUpperArm,
                                                  HumanBone::LeftForearm, HumanBone::LeftHand}));
        // Has no motion, so while the layer rests here the arm keeps the pose of the layer below.
        const int empty = made->AddState(hand, {.name = "Empty"});
        const int hookState =
            made->AddState(hand, {.name = "hookL", .motion = made->ClipMotion("Hook", hook)});
        made->AddTransition(
            hand, {.to = hookState, .conditions = {made->When("hookL")}, .duration = 0.05f});
        // Needs no condition: the hook leaves by itself at 0.9 * 0.5 = 0.45 s and blends out over
        // 0.1 s.
        made->AddTransition(hand,
                            {.from = hookState, .to = empty, .exitTime = 0.9f, .duration = 0.1f});
        return made;
    }
};

// Gives each test its own world, skeleton and runner controller. Characters belong to the world,
// so the references MakeCharacter returns stay valid until the test ends or destroys the object.
class AnimatorFixture : public ::testing::Test {
protected:
    engine::World world;
    std::shared_ptr<const engine::Skeleton> skeleton = engine::MakeHumanoidSkeleton();
    RunnerController runner;

    // A character root with the animator and, as its child, the model root with the rig.
    engine::Animator&
    MakeCharacter(std::shared_ptr<const engine::RuntimeAnimatorController> controller) {
        engine::GameObject* root = world.CreateGameObject("character");
        engine::GameObject* model = world.CreateGameObject("model", &root->transform());
        model->AddComponent<engine::Rig>()->Build(skeleton);
        return *root->AddComponent<engine::Animator>(std::move(controller));
    }

    // The animator needs a rig and the bone must still exist, as neither pointer is checked. The
    // rotation is relative to the parent bone, which makes it comparable with a clip's RotationAt.
    static glm::quat BoneRotation(const engine::Animator& animator, HumanBone bone) {
        return animator.rig()->bone(bone)->localRotation();
    }

    // The length of one StepFixed frame as the expected times assume it.
    static float Frame() { return 1.0f / 60.0f; }
};

} // namespace anim_test
