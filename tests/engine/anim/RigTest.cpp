/*
 * Checks how a rig ties skeleton bones to scene objects, either by building them or by adopting
 * existing ones, and how it copes when some are absent. Other tests cover the skeleton's repair of
 * bad indices and the left and right naming of human bones. The last one ties the parts together
 * by comparing the bones the animator posed with positions computed straight from a sampled clip.
 */
#include "TestCharacter.h"
#include "engine/anim/Skeleton.h"

namespace anim_test {
namespace {

using engine::Rig;

TEST(Rig, BuildsTheHumanoidAsBoneObjectsUnderTheModelRoot) {
    engine::World world;
    engine::GameObject* model = world.CreateGameObject("model");
    model->transform().SetPosition({5.0f, 0.0f, 2.0f});
    Rig* rig = model->AddComponent<Rig>();
    rig->Build(engine::MakeHumanoidSkeleton());

    ASSERT_EQ(rig->boneCount(), engine::HUMAN_BONE_COUNT);
    // The full path proves the parent chain, not just that an object with the right name exists
    // somewhere.
    EXPECT_EQ(model->transform().Find("Hips/Spine/Chest/LeftShoulder/LeftUpperArm/LeftForearm/"
                                      "LeftHand"),
              rig->bone(HumanBone::LeftHand));
    EXPECT_EQ(rig->FindBone("HeadEnd"), rig->bone(HumanBone::HeadEnd));

    // These are world positions, so the sideways and depth checks are made against the model root
    // at x = 5 and z = 2 rather than against zero.
    const auto at = [rig](HumanBone bone) { return rig->bone(bone)->position(); };
    EXPECT_GT(at(HumanBone::HeadEnd).y, at(HumanBone::Head).y);
    EXPECT_GT(at(HumanBone::Head).y, at(HumanBone::Hips).y);
    EXPECT_GT(at(HumanBone::Hips).y, at(HumanBone::LeftShin).y);
    EXPECT_GT(at(HumanBone::LeftShin).y, at(HumanBone::LeftFoot).y);
    EXPECT_GT(at(HumanBone::LeftFoot).y, 0.0f);
    EXPECT_LT(at(HumanBone::LeftHand).x, 5.0f) << "left is -x";
    EXPECT_GT(at(HumanBone::RightHand).x, 5.0f);
    EXPECT_LT(at(HumanBone::LeftHand).y, at(HumanBone::LeftUpperArm).y) << "arms hang down";
    EXPECT_FLOAT_EQ(at(HumanBone::LeftHand).z, 2.0f);
}

// Unlike Build, Bind creates no objects; it matches those already below the model by name. "Latch"
// has none, so its index stays in the rig and gives null, as does index 7 beyond the end. Callers
// must therefore check what bone() returns.
TEST(Rig, BindAdoptsExistingBonesAndSkipsMissingOnes) {
    engine::World world;
    engine::GameObject* model = world.CreateGameObject("lid model");
    engine::GameObject* hinge = world.CreateGameObject("Hinge", &model->transform());
    world.CreateGameObject("Lid", &hinge->transform());
    // Parents are indices into this same list: Lid hangs from entry 0 and Latch from entry 1.
    const auto skeleton =
        std::make_shared<const engine::Skeleton>(std::vector<engine::BoneDefinition>{
            {.name = "Hinge"}, {.name = "Lid", .parent = 0}, {.name = "Latch", .parent = 1}});
    Rig* rig = model->AddComponent<Rig>();
    rig->Bind(skeleton);

    EXPECT_EQ(rig->bone(0), &hinge->transform());
    EXPECT_EQ(rig->FindBone("Lid"), hinge->transform().Find("Lid"));
    EXPECT_EQ(rig->bone(2), nullptr);
    EXPECT_EQ(rig->bone(7), nullptr);
}

TEST(Rig, ABoneDestroyedByTheGameIsSkippedNotWritten) {
    engine::World world;
    RunnerController runner;
    engine::GameObject* root = world.CreateGameObject("character");
    Rig* rig = root->AddComponent<Rig>();
    rig->Build(engine::MakeHumanoidSkeleton());
    auto* animator = root->AddComponent<engine::Animator>(runner.controller);
    animator->SetFloat("vel", 2.0f);
    // Destroying the forearm takes the hand below it along, so two bones vanish before the
    // animator's first step.
    world.DestroyImmediate(&rig->bone(HumanBone::LeftForearm)->gameObject());

    world.StepFixed(3);
    EXPECT_EQ(rig->bone(HumanBone::LeftHand), nullptr);
    // The run clip starts the thigh at -35 degrees, so a rotation still at identity would mean
    // that posing had stopped at the lost bones.
    EXPECT_NE(rig->bone(HumanBone::LeftThigh)->localRotation(), glm::quat(1, 0, 0, 0));
}

// Bone "a" names itself as parent, which would be a cycle, and becomes a root with -1. Its mirror
// 9 is out of range and falls back to the bone itself, while the valid mirror of "b" is kept
// although "a" does not point back.
TEST(Skeleton, BadParentsAndMirrorsAreRepaired) {
    const engine::Skeleton skeleton(
        {{.name = "a", .parent = 0, .mirror = 9}, {.name = "b", .parent = 0, .mirror = 0}});
    EXPECT_EQ(skeleton.bone(0).parent, -1);
    EXPECT_EQ(skeleton.MirrorOf(0), 0);
    EXPECT_EQ(skeleton.MirrorOf(1), 0);
    EXPECT_EQ(skeleton.IndexOf("b"), 1);
    EXPECT_EQ(skeleton.IndexOf("c"), -1);
}

TEST(HumanBone, MirrorSwapsSidesAndKeepsTheCentre) {
    for (int index = 0; index < engine::HUMAN_BONE_COUNT; ++index) {
        const auto bone = static_cast<HumanBone>(index);
        const std::string_view name = engine::HumanBoneName(bone);
        const std::string_view mirror = engine::HumanBoneName(engine::MirrorBone(bone));
        if (name.starts_with("Left")) {
            // The offsets 4 and 5 cut off "Left" and "Right", leaving the part both sides share.
            EXPECT_EQ(mirror, "Right" + std::string(name.substr(4)));
        } else if (name.starts_with("Right")) {
            EXPECT_EQ(mirror, "Left" + std::string(name.substr(5)));
        } else {
            EXPECT_EQ(mirror, name);
        }
    }
}

} // namespace
} // namespace anim_test

namespace anim_test {
namespace {

// The character stands at the origin, so world positions of its bones can be compared with
// model-space ones. At "vel" 2 the run clip has full weight and the hand layer stays empty, so
// sampling that one clip at the same time must give the same pose.
TEST(ModelSpacePositions, AgreeWithTheRigTheAnimatorPosed) {
    engine::World world;
    RunnerController runner;
    engine::GameObject* root = world.CreateGameObject("character");
    Rig* rig = root->AddComponent<Rig>();
    rig->Build(engine::MakeHumanoidSkeleton());
    auto* animator = root->AddComponent<engine::Animator>(runner.controller);
    animator->SetFloat("vel", 2.0f);
    world.StepFixed(7);

    const float seconds =
        animator->GetCurrentAnimatorStateInfo(0).normalizedTime * runner.run->length();
    engine::Pose pose;
    pose.Resize(engine::HUMAN_BONE_COUNT);
    runner.run->Sample(seconds, engine::BoneMask::All(), pose);
    const std::vector<glm::vec3> expected = engine::ModelSpacePositions(*rig->skeleton(), pose);
    for (int bone = 0; bone < engine::HUMAN_BONE_COUNT; ++bone) {
        EXPECT_LT(glm::distance(rig->bone(bone)->position(), expected[static_cast<size_t>(bone)]),
                  1e-4f)
            << engine::HumanBoneName(static_cast<HumanBone>(bone));
    }
}

} // namespace
} // namespace anim_test
