/*
 * Builds small clips by hand and reads them back to pin down how keys and times are treated:
 * one-shots hold their ends, loops wrap, unkeyed bones go to rest, mirroring swaps sides, and odd
 * input is dropped or limited. Key times run from 0 to the clip's length, while event times are
 * fractions of it. Rotations are compared as an angle with a small allowance, since rounding makes
 * exact equality too strict.
 */
#include "TestCharacter.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <limits>

namespace anim_test {
namespace {

using engine::AnimationClip;
using engine::BoneIndex;

const int SPINE = BoneIndex(HumanBone::Spine);

glm::quat Pitch(float degrees) {
    return engine::EulerToQuat({degrees, 0.0f, 0.0f});
}

TEST(AnimationClip, PassesThroughItsKeysAndEasesOneShotsBetweenThem) {
    // The last argument tells loops from one-shots; false here makes times outside the clip stop
    // at its end keys.
    AnimationClip clip("nod", 1.0f, false);
    clip.SetEulerKey(SPINE, 0.0f, {0.0f, 0.0f, 0.0f});
    clip.SetEulerKey(SPINE, 0.5f, {40.0f, 0.0f, 0.0f});
    clip.SetEulerKey(SPINE, 1.0f, {10.0f, 0.0f, 0.0f});

    EXPECT_LT(DegreesBetween(clip.RotationAt(SPINE, 0.5f), Pitch(40.0f)), 0.01f);
    EXPECT_LT(DegreesBetween(clip.RotationAt(SPINE, 1.0f), Pitch(10.0f)), 0.01f);
    EXPECT_LT(DegreesBetween(clip.RotationAt(SPINE, 3.0f), Pitch(10.0f)), 0.01f)
        << "a one-shot holds its last key";
    // A time before the start gives the first key.
    EXPECT_LT(DegreesBetween(clip.RotationAt(SPINE, -1.0f), Pitch(0.0f)), 0.01f);
    // Easing out of the first key: little motion early, more later.
    const float early = DegreesBetween(clip.RotationAt(SPINE, 0.05f), Pitch(0.0f));
    const float late = DegreesBetween(clip.RotationAt(SPINE, 0.25f), Pitch(0.0f));
    // Steady motion would have turned 40 * 0.05 / 0.5 = 4 degrees by now, so an eased start must
    // show less.
    EXPECT_LT(early, 40.0f * 0.05f / 0.5f);
    // 0.25 is midway between the keys at 0 and 40 degrees, so the angle must be well under way but
    // not there yet.
    EXPECT_GT(late, 5.0f);
    EXPECT_LT(late, 40.0f);
}

TEST(AnimationClip, LoopWrapsSmoothlyFromItsLastKeyToItsFirst) {
    AnimationClip clip("sway", 1.0f, true);
    clip.SetEulerKey(SPINE, 0.0f, {-20.0f, 0.0f, 0.0f});
    clip.SetEulerKey(SPINE, 0.5f, {20.0f, 0.0f, 0.0f});
    clip.SetOffsetKey(BoneIndex(HumanBone::Hips), 0.25f, {0.0f, 0.05f, 0.0f});

    EXPECT_LT(DegreesBetween(clip.RotationAt(SPINE, 1.0f), clip.RotationAt(SPINE, 0.0f)), 0.01f);
    // The two times are 0.002 apart across the seam; a jump from the last key to the first would
    // show as a large angle.
    EXPECT_LT(DegreesBetween(clip.RotationAt(SPINE, 0.999f), clip.RotationAt(SPINE, 0.001f)), 0.5f);
    // 2.5 wraps to 0.5, right on the second key.
    EXPECT_LT(DegreesBetween(clip.RotationAt(SPINE, 2.5f), Pitch(20.0f)), 0.01f);
    // Past the last key at 0.5 the loop heads for the first key as if it stood at 1.0, so 0.75
    // lies midway between 20 and -20 degrees.
    EXPECT_LT(DegreesBetween(clip.RotationAt(SPINE, 0.75f), Pitch(0.0f)), 0.5f)
        << "the way back passes the middle half-way";
    EXPECT_NEAR(clip.OffsetAt(BoneIndex(HumanBone::Hips), 0.9f).y, 0.05f, 1e-6f)
        << "a single key holds all round";
    // A key at the loop's length is the key at 0.
    clip.SetEulerKey(SPINE, 1.0f, {-30.0f, 0.0f, 0.0f});
    EXPECT_LT(DegreesBetween(clip.RotationAt(SPINE, 0.0f), Pitch(-30.0f)), 0.01f);
}

TEST(AnimationClip, SampleWritesMaskedBonesAndRestsUnkeyedOnes) {
    AnimationClip clip("lean", 1.0f, false);
    clip.SetEulerKey(SPINE, 0.0f, {30.0f, 0.0f, 0.0f});
    engine::Pose pose;
    pose.Resize(engine::HUMAN_BONE_COUNT);
    const int head = BoneIndex(HumanBone::Head);
    const int chest = BoneIndex(HumanBone::Chest);
    // Head and chest start with the same turn, so only the mask can make them end differently.
    pose.rotations[static_cast<size_t>(head)] = Pitch(50.0f);
    pose.rotations[static_cast<size_t>(chest)] = Pitch(50.0f);

    clip.Sample(0.0f, engine::BoneMask::Of({SPINE, head}), pose);
    EXPECT_LT(DegreesBetween(pose.rotations[static_cast<size_t>(SPINE)], Pitch(30.0f)), 0.01f);
    // The head is in the mask but has no keys, so its old 50 degrees are overwritten with the rest
    // rotation.
    EXPECT_LT(DegreesBetween(pose.rotations[static_cast<size_t>(head)], Pitch(0.0f)), 0.01f);
    EXPECT_LT(DegreesBetween(pose.rotations[static_cast<size_t>(chest)], Pitch(50.0f)), 0.01f)
        << "a bone outside the mask is left alone";
}

TEST(AnimationClip, MirrorSwapsSidesAndReflectsTheMotion) {
    const auto skeleton = engine::MakeHumanoidSkeleton();
    AnimationClip clip("hookL", 0.5f, false);
    const int left = BoneIndex(HumanBone::LeftUpperArm);
    const int right = BoneIndex(HumanBone::RightUpperArm);
    const int hips = BoneIndex(HumanBone::Hips);
    // A single key holds for the whole clip, so reading at its own time involves no blending.
    clip.SetEulerKey(left, 0.25f, {-60.0f, 25.0f, -70.0f});
    clip.SetEulerKey(hips, 0.25f, {0.0f, 20.0f, 0.0f});
    clip.SetOffsetKey(hips, 0.25f, {0.1f, 0.02f, 0.3f});
    clip.AddEvent(0.55f, "impact");

    const AnimationClip mirrored = clip.Mirrored("hookR", *skeleton);
    EXPECT_EQ(mirrored.name(), "hookR");
    // The keys move to the other side and are not copied: the left arm ends up with none.
    EXPECT_FALSE(mirrored.animatedBones().Contains(left));
    // Where the left hand ends up, the right hand ends up reflected in x.
    const glm::vec3 down{0.0f, -1.0f, 0.0f};
    // Turning the down vector gives the direction of the arm, and a reflection then shows as a
    // flipped x with y and z unchanged.
    const glm::vec3 leftHand = clip.RotationAt(left, 0.25f) * down;
    const glm::vec3 rightHand = mirrored.RotationAt(right, 0.25f) * down;
    EXPECT_NEAR(rightHand.x, -leftHand.x, 1e-5f);
    EXPECT_NEAR(rightHand.y, leftHand.y, 1e-5f);
    EXPECT_NEAR(rightHand.z, leftHand.z, 1e-5f);
    // The hips have no partner and keep their own track, reflected. A 20 degree twist puts forward
    // at x 0.34, so the mirror must give about -0.34.
    const glm::vec3 facing = mirrored.RotationAt(hips, 0.25f) * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_LT(facing.x, -0.3f) << "a twist to the right becomes a twist to the left";
    EXPECT_NEAR(mirrored.OffsetAt(hips, 0.25f).x, -0.1f, 1e-6f);
    // Events carry over with their time unchanged, so a mirrored slap lands at the same moment.
    ASSERT_EQ(mirrored.events().size(), 1u);
    EXPECT_FLOAT_EQ(mirrored.events()[0].normalizedTime, 0.55f);
}

TEST(AnimationClip, DegenerateInputGetsSafeValues) {
    AnimationClip empty("empty", 0.0f, true);
    // A length of 0 is raised to the minimum, which keeps a division by the length defined.
    EXPECT_FLOAT_EQ(empty.length(), AnimationClip::MIN_LENGTH);

    AnimationClip clip("odd", 1.0f, false);
    // A key with no valid time is kept and lands at 0, as the check at time 0 below shows.
    clip.SetEulerKey(SPINE, std::numeric_limits<float>::quiet_NaN(), {10.0f, 0.0f, 0.0f});
    clip.SetEulerKey(-3, 0.5f, {10.0f, 0.0f, 0.0f});
    // MAX_BONES is the first index past the end. Like -3 it is ignored, so only the spine counts
    // as animated.
    clip.SetEulerKey(engine::BoneMask::MAX_BONES, 0.5f, {10.0f, 0.0f, 0.0f});
    // A quaternion of zeros has no length to normalize by and could spread NaN into the blend,
    // hence the finite check halfway to this key.
    clip.SetRotationKey(SPINE, 0.5f, glm::quat(0.0f, 0.0f, 0.0f, 0.0f));
    // A fraction above 1 is held to 1, the end of the clip.
    clip.AddEvent(7.0f, "late");
    EXPECT_EQ(clip.animatedBones(), engine::BoneMask::Of({SPINE}));
    EXPECT_TRUE(std::isfinite(clip.RotationAt(SPINE, 0.25f).w));
    EXPECT_LT(DegreesBetween(clip.RotationAt(SPINE, 0.0f), Pitch(10.0f)), 0.01f);
    EXPECT_FLOAT_EQ(clip.events()[0].normalizedTime, 1.0f);
}

} // namespace
} // namespace anim_test
