/*
 * Checks that joints hold bodies together, stop at their limits and let go when they should. Most
 * of the tests hang a dynamic arm from a kinematic shoulder, let gravity pull for a few seconds
 * and measure where the arm went. A chain of hinges with a heavy end then shows how the number of
 * solver iterations affects the gaps between links. A joint sits on the moving body and is given
 * its partner through SetConnectedBody.
 */
#include "PhysicsTestWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using physics_test::PhysicsTestWorld;

// A limb hanging from a fixed anchor at the origin: a kinematic "shoulder" and a dynamic arm
// along +x whose centre of mass is off the joint, so gravity swings it unless held.
struct Limb {
    engine::Rigidbody* shoulder;
    engine::Rigidbody* arm;
};

// Both objects sit at (0, 5, 0), and the capsule runs from x = 0 to x = 1 in the arm's space.
// Nothing joins them yet: the caller has to add a joint to the arm and connect it to the shoulder
// before stepping, or the arm simply falls.
Limb MakeLimb(PhysicsTestWorld& scene) {
    engine::GameObject* shoulder = scene.Object("shoulder", {0, 5, 0});
    auto* shoulderBody = shoulder->AddComponent<engine::Rigidbody>();
    shoulderBody->SetKinematic(true);
    shoulder->AddComponent<engine::SphereCollider>(glm::vec3(0.0f), 0.1f);
    engine::GameObject* arm = scene.Object("arm", {0, 5, 0});
    auto* armBody = arm->AddComponent<engine::Rigidbody>();
    arm->AddComponent<engine::CapsuleCollider>(glm::vec3(0.5f, 0, 0), 0.1f, 1.0f,
                                               engine::CapsuleCollider::X);
    return {shoulderBody, armBody};
}

glm::vec3 ArmTip(const Limb& limb) {
    return limb.arm->transform().TransformPoint({1, 0, 0});
}

TEST(Joint, EachKindHoldsTheArmOnItsAnchorAndLetsItHangAsFarAsItAllows) {
    const struct {
        const char* kind;
        // Adds the joint to the arm and sets its axis and limits; the loop connects it to the
        // shoulder afterwards, in the same way for each kind.
        std::function<engine::Joint*(engine::GameObject&)> make;
        float expectedDrop; // of the arm's tip once it has settled
    } cases[] = {
        {"free hinge about z",
         [](engine::GameObject& arm) {
             auto* hinge = arm.AddComponent<engine::HingeJoint>();
             hinge->SetAxis({0, 0, 1});
             return hinge;
         },
         1.0f},
        {"cone of 45 degrees around the arm",
         [](engine::GameObject& arm) {
             auto* cone = arm.AddComponent<engine::ConeTwistJoint>();
             cone->SetAxis({1, 0, 0});
             cone->SetLimits(10.0f, 45.0f, 45.0f);
             return cone;
         },
         std::sin(glm::radians(45.0f))},
        {"fixed", [](engine::GameObject& arm) { return arm.AddComponent<engine::FixedJoint>(); },
         0.0f},
    };
    for (const auto& [kind, make, expectedDrop] : cases) {
        SCOPED_TRACE(kind);
        PhysicsTestWorld scene;
        const Limb limb = MakeLimb(scene);
        // Drag takes the energy out of the swing, so that after 250 steps, or 5 seconds, the arm
        // hangs still and its drop can be measured.
        limb.arm->SetAngularDrag(5.0f);
        engine::Joint* joint = make(limb.arm->gameObject());
        joint->SetConnectedBody(limb.shoulder);
        scene.Steps(250);
        EXPECT_TRUE(joint->isConnected());
        EXPECT_LT(glm::distance(limb.arm->transform().position(), glm::vec3(0, 5, 0)), 0.05f);
        // The tip starts at y = 5. On the hinge the arm ends up straight down and drops its whole
        // length of 1, the cone stops it at 45 degrees for a drop of about 0.71, and the fixed
        // joint keeps it level.
        EXPECT_NEAR(5.0f - ArmTip(limb).y, expectedDrop, 0.08f);
    }
}

TEST(Joint, HingeLimitsStopTheSwing) {
    PhysicsTestWorld scene;
    const Limb limb = MakeLimb(scene);
    auto* hinge = limb.arm->gameObject().AddComponent<engine::HingeJoint>();
    hinge->SetConnectedBody(limb.shoulder);
    hinge->SetAxis({0, 0, 1});
    hinge->SetLimits(-20.0f, 20.0f);
    hinge->SetUseLimits(true);
    limb.arm->SetAngularDrag(5.0f);
    scene.Steps(250);
    // Unit length keeps the argument of asin within -1 to 1 even if the tip is slightly off; the
    // minus sign makes an angle below the horizontal positive.
    const glm::vec3 along = glm::normalize(ArmTip(limb) - limb.arm->transform().position());
    const float degreesBelow = glm::degrees(std::asin(-along.y));
    EXPECT_NEAR(degreesBelow, 20.0f, 3.0f);
}

TEST(Joint, LosingItsPartnerFreesTheBodyInsteadOfPinningIt) {
    PhysicsTestWorld scene;
    const Limb limb = MakeLimb(scene);
    auto* joint = limb.arm->gameObject().AddComponent<engine::FixedJoint>();
    joint->SetConnectedBody(limb.shoulder);
    scene.Steps(5);
    ASSERT_TRUE(joint->isConnected());
    // The pointer limb.shoulder dangles from here on, so only the arm may be used.
    scene.world.DestroyImmediate(&limb.shoulder->gameObject());
    scene.Steps(30);
    EXPECT_FALSE(joint->isConnected());
    // A joint that was given no partner holds its body to the world, as the first link in
    // WorstChainGap shows. Losing a partner must not turn into that, or the arm would stay near y
    // = 5.
    EXPECT_LT(limb.arm->transform().position().y, 4.5f);
}

TEST(Joint, WithoutARigidbodyItHoldsNothing) {
    PhysicsTestWorld scene;
    engine::GameObject* loose = scene.Object("loose", {0, 0, 0});
    auto* joint = loose->AddComponent<engine::HingeJoint>();
    scene.Steps(2);
    EXPECT_FALSE(joint->isConnected());
}

// A chain of hinged links swinging down from a world anchor with a heavy weight at its end;
// returns the widest any joint opened over the swing.
float WorstChainGap(int solverIterations) {
    constexpr int LINKS = 8;
    PhysicsTestWorld scene;
    engine::Physics::SetGravity({0, -10, 0});
    scene.physics().SetSolverIterations(solverIterations);
    std::vector<engine::Rigidbody*> links;
    for (int i = 0; i < LINKS; ++i) {
        // Link i covers x from i to i + 1, so its anchor at local -0.5 meets the end of the link
        // before it at local 0.5.
        engine::GameObject* link = scene.Object("link", {static_cast<float>(i) + 0.5f, 0, 0});
        auto* body = link->AddComponent<engine::Rigidbody>();
        // A heavy load on light links is hard for an iterative solver, which makes the gaps large
        // enough to compare.
        body->SetMass(i == LINKS - 1 ? 20.0f : 1.0f);
        link->AddComponent<engine::CapsuleCollider>(glm::vec3(0.0f), 0.1f, 1.0f,
                                                    engine::CapsuleCollider::X);
        auto* hinge = link->AddComponent<engine::HingeJoint>();
        hinge->SetAnchor({-0.5f, 0, 0});
        hinge->SetAxis({0, 0, 1});
        // The first link has no partner and hangs from the world at the origin.
        if (!links.empty()) {
            hinge->SetConnectedBody(links.back());
        }
        links.push_back(body);
    }
    float worst = 0.0f;
    for (int step = 0; step < 60; ++step) {
        // Measured after each step, because a gap can peak in mid-swing and close again before the
        // end.
        scene.Steps(1);
        for (int i = 1; i < LINKS; ++i) {
            const glm::vec3 start = links[i]->transform().TransformPoint({-0.5f, 0, 0});
            const glm::vec3 end = links[i - 1]->transform().TransformPoint({0.5f, 0, 0});
            worst = std::max(worst, glm::distance(start, end));
        }
    }
    return worst;
}

TEST(Joint, SolverIterationsTradeStiffnessForCost) {
    const float loose = WorstChainGap(1);
    const float usual = WorstChainGap(engine::PhysicsWorld::DefaultSolverIterations);
    const float tight = WorstChainGap(50);
    // The gaps are compared with each other rather than with fixed lengths, so only the effect of
    // the iteration count matters.
    EXPECT_GT(loose, usual * 2.0f);
    EXPECT_LT(tight, usual * 0.5f);
}

TEST(Joint, SolverIterationsOutOfRangeAreClamped) {
    PhysicsTestWorld scene;
    const struct {
        int asked;
        int used;
    } cases[] = {{0, 1}, {-5, 1}, {4, 4}, {1000, 100}};
    // The accepted range is 1 to 100: 0 and -5 are raised to 1, 1000 is cut to 100 and 4 is kept.
    for (const auto& [asked, used] : cases) {
        scene.physics().SetSolverIterations(asked);
        EXPECT_EQ(scene.physics().solverIterations(), used) << asked;
    }
}

} // namespace
