/*
 * Drives a puppet between following the animation and lying limp, and checks at each change who
 * leads: the bodies copy the bones while it is alive, the bones copy the bodies once it is killed.
 * Kill and Restore take effect at once, so state is often checked before the next step. Most tests
 * measure this with one error value covering all bodies, while the later ones throw the puppet or
 * spin single limbs to test its joints.
 */
#include "PuppetFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ragdoll_test {
namespace {

using engine::PuppetMode;
using engine::PuppetState;

constexpr int HIPS_BODY = 0;
constexpr int CHEST_BODY = 1;
// What the ragdoll benchmark runs with.
constexpr int RAGDOLL_SOLVER_ITERATIONS = 4;

// Returns the largest gap over all bodies, as a distance or a rotation error, whichever is
// greater. The two have different units, so the result is good for comparing with a small limit,
// not for reading as a length.
float WorstFollowError(const engine::Puppet& puppet, const engine::Rig& rig) {
    // The order must match that of the puppet's bodies, since one index picks from both. The list
    // holds 11 bones, so a puppet with more bodies would read past its end.
    const HumanBone bones[] = {
        HumanBone::Hips,         HumanBone::Chest,       HumanBone::Head,
        HumanBone::LeftUpperArm, HumanBone::LeftForearm, HumanBone::RightUpperArm,
        HumanBone::RightForearm, HumanBone::LeftThigh,   HumanBone::LeftShin,
        HumanBone::RightThigh,   HumanBone::RightShin};
    float worst = 0.0f;
    for (int index = 0; index < static_cast<int>(puppet.bodies().size()); ++index) {
        const engine::Transform& body = puppet.body(index)->transform();
        const engine::Transform& bone = *rig.bone(bones[index]);
        worst = std::max(worst, glm::distance(body.position(), bone.position()));
        // A quaternion and its negative are the same rotation, hence the absolute value. Equal
        // rotations give 0, and a limit of 1e-4 allows a difference of about 1.6 degrees.
        worst = std::max(worst, 1.0f - std::abs(glm::dot(body.rotation(), bone.rotation())));
    }
    return worst;
}

using PuppetTest = PuppetFixture;

TEST_F(PuppetTest, HipsAndChestComeFirstAndAliveBodiesFollowTheAnimation) {
    ASSERT_EQ(puppet->bodies().size(), 11u);
    EXPECT_EQ(puppet->body(HIPS_BODY)->gameObject().name, "Hips Body");
    EXPECT_EQ(puppet->body(CHEST_BODY)->gameObject().name, "Chest Body");

    world.StepFixed(20);
    EXPECT_LT(WorstFollowError(*puppet, *rig), 1e-4f);
    EXPECT_TRUE(puppet->body(HIPS_BODY)->isKinematic());

    // The whole character jumps, and the bodies have just one step to catch up.
    root->transform().SetPosition({3.0f, 0.0f, 5.0f});
    world.StepFixed(1);
    EXPECT_LT(WorstFollowError(*puppet, *rig), 1e-4f) << "the puppet goes where the character goes";
}

TEST_F(PuppetTest, KilledPuppetFallsUnderGravityAndTheBonesFollowIt) {
    // Some steps must run first so that the height is that of the animated stance, not of the pose
    // the rig was built in.
    world.StepFixed(10);
    const float standingHips = BonePosition(HumanBone::Hips).y;
    // The four checks that follow run before any step, so Kill itself must stop the animator and
    // free the bodies.
    puppet->Kill();
    EXPECT_EQ(puppet->state(), PuppetState::Dead);
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(puppet->body(HIPS_BODY)->isKinematic());

    world.StepFixed(120);
    const float fallenHips = BonePosition(HumanBone::Hips).y;
    EXPECT_LT(fallenHips, standingHips - 0.4f) << "the hips dropped";
    EXPECT_GT(fallenHips, 0.0f) << "onto the floor, not through it";
    EXPECT_LT(WorstFollowError(*puppet, *rig), 1e-4f) << "the bones lie where the bodies lie";
    const float head = BonePosition(HumanBone::Head).y;
    EXPECT_LT(head, 0.5f) << "the whole body went down, not just the legs";
}

TEST_F(PuppetTest, RestoreHandsTheBonesBackToTheAnimation) {
    world.StepFixed(10);
    const float standingHips = BonePosition(HumanBone::Hips).y;
    puppet->Kill();
    world.StepFixed(90);
    // Makes sure the puppet is really down; otherwise the return to standing height below would
    // prove nothing.
    ASSERT_LT(BonePosition(HumanBone::Hips).y, standingHips - 0.3f);

    puppet->Restore();
    EXPECT_EQ(puppet->state(), PuppetState::Alive);
    EXPECT_EQ(puppet->mode(), PuppetMode::Disabled);
    EXPECT_TRUE(animator->enabled());
    EXPECT_FALSE(puppet->body(HIPS_BODY)->enabled()) << "out of the physics world";
    world.StepFixed(2);
    // The fall moved the hips bone itself, so the animation has to bring back its position as well
    // as the rotations.
    EXPECT_NEAR(BonePosition(HumanBone::Hips).y, standingHips, 1e-3f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Stand"));
}

TEST_F(PuppetTest, ASwitchedOffPuppetWakesWhereTheBonesAre) {
    puppet->gameObject().SetActive(false);
    world.StepFixed(5);
    // The puppet is inactive while the character moves 12 units, so its bodies are left behind.
    root->transform().SetPosition({0.0f, 0.0f, 12.0f});
    world.StepFixed(5);

    puppet->gameObject().SetActive(true);
    // No step runs between waking and Kill, so the bodies have to be put on the bones within these
    // calls.
    puppet->Kill();
    EXPECT_LT(WorstFollowError(*puppet, *rig), 1e-4f);
    world.StepFixed(60);
    // A fall from the old place would end near z = 0, well outside this margin.
    EXPECT_NEAR(BonePosition(HumanBone::Hips).z, 12.0f, 1.0f) << "it fell where it stood";
}

TEST_F(PuppetTest, KilledAgainAfterARestoreItFallsFromTheAnimatedPose) {
    world.StepFixed(5);
    puppet->Kill();
    world.StepFixed(90);
    puppet->Restore();
    // After Restore the bodies are out of the physics world and still where they fell, so the move
    // leaves them 8 units behind.
    root->transform().SetPosition({0.0f, 0.0f, 8.0f});
    world.StepFixed(5);

    puppet->Kill();
    EXPECT_LT(WorstFollowError(*puppet, *rig), 1e-4f) << "not from where it lay before";
    world.StepFixed(60);
    EXPECT_NEAR(BonePosition(HumanBone::Hips).z, 8.0f, 1.0f) << "it fell where it stood";
}

// Thrown as a slap throws it, a limp puppet's joints open no more than a few centimetres at the
// few solver passes ragdolls run with, as at the default; a single pass opens them twice as far.
TEST_F(PuppetTest, AThrownPuppetHoldsTogetherAtFewSolverIterations) {
    for (const int iterations :
         {RAGDOLL_SOLVER_ITERATIONS, engine::PhysicsWorld::DefaultSolverIterations}) {
        SCOPED_TRACE(iterations);
        world.GetService<engine::PhysicsWorld>().SetSolverIterations(iterations);
        // On the first pass the puppet has never been killed, so Restore must cope with a living
        // one. On the second it picks up the puppet thrown before.
        puppet->Restore();
        world.StepFixed(5);
        puppet->Kill();
        // Where each joint sits on the body it hangs from.
        std::vector<std::pair<const engine::Joint*, glm::vec3>> anchors;
        for (const auto& body : puppet->bodies()) {
            if (const auto* joint = body->GetComponent<engine::Joint>()) {
                // The anchor goes from the hanging body's space to the world and then into the
                // parent's space. Taken right after Kill, while the joints are still closed, the
                // two points coincide, so any later distance between them is how far the joint has
                // opened.
                const glm::vec3 at = body->transform().TransformPoint(joint->anchor());
                anchors.emplace_back(joint,
                                     joint->connectedBody()->transform().InverseTransformPoint(at));
            }
        }
        // The bodies form a tree: each one but the root hangs from another by one joint, so 11
        // bodies have 10.
        ASSERT_EQ(anchors.size(), puppet->bodies().size() - 1);
        puppet->body(CHEST_BODY)->AddForce({40.0f, 120.0f, -40.0f}, engine::ForceMode::Impulse);
        float worst = 0.0f;
        float settled = 0.0f;
        for (int frame = 0; frame < 90; ++frame) {
            world.StepFixed(1);
            for (const auto& [joint, onParent] : anchors) {
                const glm::vec3 own = joint->transform().TransformPoint(joint->anchor());
                const glm::vec3 parent =
                    joint->connectedBody()->transform().TransformPoint(onParent);
                worst = std::max(worst, glm::distance(own, parent));
                // Only the last 30 of the 90 frames count as settled, when the throw should be
                // over.
                if (frame >= 60) {
                    settled = std::max(settled, glm::distance(own, parent));
                }
            }
        }
        EXPECT_LT(worst, 0.1f) << "while it flies";
        EXPECT_LT(settled, 0.08f) << "once it lies on the floor";
    }
}

// Knee or elbow bend from the bone's local pose: the far end's swing about the joint's x axis.
float Bend(const engine::Transform& bone, float sign) {
    // A straight limb points down its own −y axis, so turning that direction by the local rotation
    // shows where the far end went.
    const glm::vec3 down = bone.localRotation() * glm::vec3(0.0f, -1.0f, 0.0f);
    // With no rotation, down is (0, −1, 0) and the angle is atan2(0, 1) = 0. If the far end swings
    // to (0, 0, −1), a sign of −1 gives 90 degrees and a sign of 1 gives −90.
    return glm::degrees(std::atan2(sign * down.z, -down.y));
}

struct HingeCase {
    const char* name;
    // An index into the puppet's bodies. It must name the same limb as bone, as the spin goes to
    // the body and the angle is read from the bone: 8 is the left shin and 4 the left forearm.
    int body;
    HumanBone bone;
    float bendSign; // the way the joint folds: knees take the foot back, elbows the hand forward
};

class PuppetHinge : public PuppetFixture, public ::testing::WithParamInterface<HingeCase> {};

TEST_P(PuppetHinge, FoldsOneWayAndStopsTheOther) {
    const HingeCase& hinge = GetParam();
    // Without gravity the limb moves only from the spin it is given, not from its own weight.
    engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
    world.StepFixed(2);
    puppet->Kill();
    const auto spin = [&](float direction) {
        puppet->body(hinge.body)->SetAngularVelocity({direction * 8.0f, 0.0f, 0.0f});
        // Both start far outside the ±180 degrees that Bend can return, so the first frame
        // replaces them.
        float least = 1e9f;
        float most = -1e9f;
        for (int frame = 0; frame < 40; ++frame) {
            world.StepFixed(1);
            least = std::min(least, Bend(*rig->bone(hinge.bone), hinge.bendSign));
            most = std::max(most, Bend(*rig->bone(hinge.bone), hinge.bendSign));
        }
        return std::pair{least, most};
    };
    const auto [backwards, unused] = spin(-hinge.bendSign);
    EXPECT_GT(backwards, -20.0f) << hinge.name << " bent the wrong way";
    // Nothing resets the puppet in between, so this spin starts from the pose in which the first
    // one left the limb.
    const auto [unusedLeast, folded] = spin(hinge.bendSign);
    EXPECT_GT(folded, 90.0f) << hinge.name << " does not fold";
}

INSTANTIATE_TEST_SUITE_P(Joints, PuppetHinge,
                         ::testing::Values(HingeCase{"knee", 8, HumanBone::LeftShin, -1.0f},
                                           HingeCase{"elbow", 4, HumanBone::LeftForearm, 1.0f}),
                         [](const ::testing::TestParamInfo<HingeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(HumanoidPuppet, RefusesASkeletonThatIsNotHumanoid) {
    const engine::Skeleton tiny({{.name = "root"}});
    // The refusal is an empty list of bodies, not an exception, so a caller has to check for it.
    EXPECT_TRUE(engine::HumanoidPuppet(tiny).bodies.empty());
}

} // namespace
} // namespace ragdoll_test
