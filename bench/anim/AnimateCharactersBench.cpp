/*
 * Measures the time of one fixed world step for a crowd of animated humanoids. The characters
 * share one skeleton and one controller, both built before timing begins, so clip and controller
 * construction is not measured. Each character is a root object with the Animator and a child
 * object with the Rig. In the timed loop a rotating quarter of the animators receives triggers,
 * and then the world steps once, so setting triggers is part of the measured time.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/HumanBone.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/anim/Rig.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

using namespace engine;

// A clip as dense as the game's: every bone keyed eight times, and the hips moving.
std::shared_ptr<AnimationClip> DenseClip(const char* name, float length, bool loop, float amount) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    constexpr int KEYS = 8;
    for (int bone = 0; bone < HUMAN_BONE_COUNT; ++bone) {
        for (int key = 0; key < KEYS; ++key) {
            // The cast comes first so that key / KEYS is a float division; as integers it would be
            // 0 for all eight keys. Key 2 gives 0.25 of a turn, about 1.57 radians, and adding the
            // bone index shifts neighbouring bones by one radian so that they do not move in step.
            const float phase = static_cast<float>(key) / KEYS * 6.2831853f + bone;
            // Keys start at 0 and stop one interval short of the end: a 2.0 long clip has them at
            // 0, 0.25 and so on up to 1.75.
            clip->SetEulerKey(bone, length * key / KEYS,
                              {amount * std::sin(phase), amount * 0.3f * std::cos(phase), 0.0f});
        }
    }
    for (int key = 0; key < KEYS; ++key) {
        clip->SetOffsetKey(BoneIndex(HumanBone::Hips), length * key / KEYS,
                           {0.0f, 0.03f * std::sin(key * 0.8f), 0.0f});
    }
    return clip;
}

// Shaped like the player's controller: a locomotion blend, a stumble layer, a full-body
// action layer and three arm layers that slap on triggers.
std::shared_ptr<const AnimatorController> MakeController() {
    auto controller = std::make_shared<AnimatorController>("bench");
    controller->AddParameter("vel", AnimatorParameterType::Float, 2.0f);
    controller->AddParameter("fastRunMult", AnimatorParameterType::Float, 1.0f);
    const int base = controller->AddLayer("Base");
    // The blend positions 0, 2 and 10 are values of "vel", whose default of 2 sits exactly on the
    // run clip. The parameters are added before the states that refer to them by name.
    AnimatorState locomotion{
        .name = "Locomotion",
        .motion = controller->BlendMotion(
            "vel", {{0.0f, "Idle", DenseClip("idle", 2.0f, true, 5.0f)},
                    {2.0f, "Run Forward", DenseClip("run", 0.7f, true, 35.0f)},
                    {10.0f, "Fast Run", DenseClip("fast", 0.5f, true, 50.0f)}})};
    locomotion.speedParameter = controller->FindParameter("fastRunMult");
    controller->AddState(base, locomotion);

    const BoneMask leftArm = HumanMask({HumanBone::LeftShoulder, HumanBone::LeftUpperArm,
                                        HumanBone::LeftForearm, HumanBone::LeftHand});
    const BoneMask rightArm = HumanMask({HumanBone::RightShoulder, HumanBone::RightUpperArm,
                                         HumanBone::RightForearm, HumanBone::RightHand});
    const BoneMask upperBody =
        leftArm | rightArm | HumanMask({HumanBone::Spine, HumanBone::Chest, HumanBone::Neck});
    // One row yields a trigger, a masked layer and a one-shot state. The state name also serves as
    // the trigger, motion and clip name, so it must be unique among the rows.
    const struct {
        const char* layer;
        BoneMask mask;
        const char* state;
    } oneShots[] = {{"Stumble", upperBody, "Stumble"},
                    {"Actions", BoneMask::All(), "Jump"},
                    {"LeftHand", leftArm, "hookL"},
                    {"RightHand", rightArm, "hookR"},
                    {"Push", upperBody, "push"}};
    for (const auto& shot : oneShots) {
        controller->AddParameter(shot.state, AnimatorParameterType::Trigger);
        const int layer = controller->AddLayer(shot.layer, shot.mask);
        // Empty has no motion; the one-shot state goes back to it when it is done.
        const int empty = controller->AddState(layer, {.name = "Empty"});
        const int state = controller->AddState(
            layer, {.name = shot.state,
                    .motion = controller->ClipMotion(shot.state,
                                                     DenseClip(shot.state, 0.45f, false, 60.0f))});
        controller->AddTransition(
            layer, {.to = state, .conditions = {controller->When(shot.state)}, .duration = 0.05f});
        // The way back has no condition, only an exit time, so no second trigger is needed to
        // leave the one-shot.
        controller->AddTransition(layer,
                                  {.from = state, .to = empty, .exitTime = 0.9f, .duration = 0.1f});
    }
    return controller;
}

void BM_AnimateCharacters(benchmark::State& state) {
    World world;
    const auto skeleton = MakeHumanoidSkeleton();
    const auto controller = MakeController();
    std::vector<Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* root = world.CreateGameObject("character");
        GameObject* model = world.CreateGameObject("model", &root->transform());
        model->AddComponent<Rig>()->Build(skeleton);
        Animator* animator = root->AddComponent<Animator>(controller);
        // Speeds run from 0 to 10 and repeat after eleven characters, which spreads the crowd over
        // the whole blend range instead of timing a single clip.
        animator->SetFloat("vel", static_cast<float>(i % 11));
        animators.push_back(animator);
    }
    // One untimed step keeps the first step's set-up work out of the measurement.
    world.StepFixed(1);
    int frame = 0;
    for (auto _ : state) {
        // Keep a good share of the arm and action layers busy, as in a crowded street.
        for (size_t i = static_cast<size_t>(frame % 4); i < animators.size(); i += 4) {
            // An animator is visited once in four frames. With 200 characters, frame 0 visits 0,
            // 4, 8 up to 196: 25 of those 50 get hookL, the others hookR, and 10 also get Jump.
            // Multiples of 8 and 20 are multiples of 4 too, so hookL and Jump come only on such
            // frames.
            animators[i]->SetTrigger(i % 8 == 0 ? "hookL" : "hookR");
            if (i % 20 == 0) {
                animators[i]->SetTrigger("Jump");
            }
        }
        world.StepFixed(1);
        ++frame;
    }
    // Counts characters, not steps, so the reported rate is characters animated per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_AnimateCharacters)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
