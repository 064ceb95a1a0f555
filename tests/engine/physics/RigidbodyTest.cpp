/*
 * Each test places bodies in a small scene, pushes or reconfigures them, runs fixed physics steps
 * and compares velocity or position with numbers worked out by hand. The expectations rest on a
 * step of 0.02 seconds, so 50 steps make one second. The fixture starts every test without
 * gravity, and tests about falling set 10 units downwards before they create a body. Some checks
 * come straight after a call and others only after a step, and that difference is part of what is
 * tested.
 */
#include "PhysicsTestWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

namespace {

using engine::ForceMode;
using physics_test::PhysicsTestWorld;

constexpr float TOLERANCE = 1e-3f;

struct RigidbodyTest : ::testing::Test {
    PhysicsTestWorld scene;

    // Without gravity the push under test is the only source of velocity, so results can be
    // compared exactly with push, mass and time.
    void SetUp() override { engine::Physics::SetGravity({0, 0, 0}); }
};

TEST_F(RigidbodyTest, ImpulseChangesVelocityAtOnceByImpulseOverMass) {
    // Impulse divides by mass: 5 / 2 gives 2.5, and a mass of 0.5 doubles (1, 2, 0) to (2, 4, 0).
    // VelocityChange ignores mass, so 3 stays 3 on a body of mass 4.
    const struct {
        ForceMode mode;
        float mass;
        glm::vec3 push;
        glm::vec3 expected;
    } cases[] = {
        {ForceMode::Impulse, 2.0f, {0, 0, 5}, {0, 0, 2.5f}},
        {ForceMode::Impulse, 0.5f, {1, 2, 0}, {2, 4, 0}},
        {ForceMode::VelocityChange, 4.0f, {0, 3, 0}, {0, 3, 0}},
    };
    for (const auto& [mode, mass, push, expected] : cases) {
        engine::Rigidbody* body = scene.DynamicBall({0, 10, 0}, 0.5f, mass);
        body->AddForce(push, mode);
        // Read with no step in between: these two modes must show in the velocity as soon as
        // AddForce returns.
        const glm::vec3 velocity = body->velocity();
        EXPECT_NEAR(velocity.x, expected.x, TOLERANCE);
        EXPECT_NEAR(velocity.y, expected.y, TOLERANCE);
        EXPECT_NEAR(velocity.z, expected.z, TOLERANCE);
        // The next row puts its ball at the same spot, so this one has to be gone at once or the
        // two would overlap.
        scene.world.DestroyImmediate(&body->gameObject());
    }
}

TEST_F(RigidbodyTest, ForceActsOverOneStep) {
    // Force gives 100 / 2 × 0.02 = 1 unit a second after one step. Acceleration leaves the mass of
    // 3 out: 50 × 0.02 = 1.
    const struct {
        ForceMode mode;
        float mass;
        glm::vec3 push;
        glm::vec3 expectedAfterStep;
    } cases[] = {
        {ForceMode::Force, 2.0f, {0, 0, 100}, {0, 0, 100 / 2.0f * 0.02f}},
        {ForceMode::Acceleration, 3.0f, {0, 50, 0}, {0, 50 * 0.02f, 0}},
    };
    for (const auto& [mode, mass, push, expected] : cases) {
        engine::Rigidbody* body = scene.DynamicBall({0, 10, 0}, 0.5f, mass);
        body->AddForce(push, mode);
        // The push is only stored until the step, so the velocity must still be zero here.
        EXPECT_NEAR(glm::length(body->velocity()), 0.0f, TOLERANCE);
        scene.physics().Step();
        EXPECT_NEAR(glm::length(body->velocity() - expected), 0.0f, TOLERANCE);
        // Spent: the next step adds nothing.
        scene.physics().Step();
        EXPECT_NEAR(glm::length(body->velocity() - expected), 0.0f, TOLERANCE);
        scene.world.DestroyImmediate(&body->gameObject());
    }
}

TEST_F(RigidbodyTest, ImpulseOffCentreAlsoSpinsTheBody) {
    engine::Rigidbody* body = scene.DynamicBall({0, 0, 0});
    // The point lies 0.5 above the centre. The lever arm adds spin but takes nothing from the
    // linear part, so the ball still gains the full 1 unit a second along z.
    body->AddForceAtPosition({0, 0, 1}, {0, 0.5f, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body->velocity().z, 1.0f, TOLERANCE);
    // r × J = (0, 0.5, 0) × (0, 0, 1) turns about +x.
    EXPECT_GT(body->angularVelocity().x, 0.1f);
    // The cross product has no y part, and a ball's inertia is the same about every axis, so no
    // spin may leak into y.
    EXPECT_NEAR(body->angularVelocity().y, 0.0f, TOLERANCE);
}

TEST_F(RigidbodyTest, TorqueImpulseChangesAngularVelocityByInertia) {
    engine::Rigidbody* body = scene.DynamicBall({0, 0, 0});
    body->AddTorque({0, 2, 0}, ForceMode::Impulse);
    // The first ball's spin serves as the reference, which keeps the test free of any formula for
    // a sphere's inertia.
    const float spin = body->angularVelocity().y;
    EXPECT_GT(spin, 0.0f);
    // Same radius, four times the mass: inertia grows in proportion to mass, so the same torque
    // impulse gives a quarter of the spin. The ball stands 5 units away so that the two never
    // touch.
    engine::Rigidbody* heavier = scene.DynamicBall({5, 0, 0}, 0.5f, 4.0f);
    heavier->AddTorque({0, 2, 0}, ForceMode::Impulse);
    EXPECT_NEAR(heavier->angularVelocity().y, spin / 4.0f, TOLERANCE);
}

TEST_F(RigidbodyTest, DynamicBodyWritesItsPoseToTheTransform) {
    engine::Physics::SetGravity({0, -10, 0});
    engine::Rigidbody* body = scene.DynamicBall({0, 10, 0});
    // With velocity updated before position, the drop is 10 × 0.02² × (1 + 2 + … + 50) = 5.1,
    // which leaves y at 4.9 and inside the margin of 0.15.
    scene.Steps(50);
    // One second of free fall under 10: about 5 units (the integrator lands a step early).
    EXPECT_NEAR(body->transform().position().y, 5.0f, 0.15f);
    EXPECT_NEAR(body->velocity().y, -10.0f, 0.05f);
}

TEST_F(RigidbodyTest, BallComesToRestOnAFloorAndSleeps) {
    engine::Physics::SetGravity({0, -10, 0});
    // The box is 1 high and centred at −0.5, so its top is at y = 0 and a ball of radius 0.5 comes
    // to rest with its centre at 0.5.
    scene.StaticBox({0, -0.5f, 0}, {20, 1, 20});
    engine::Rigidbody* body = scene.DynamicBall({0, 2, 0});
    // Six seconds leave time for the fall, for any bounce to die out and for the body to be put to
    // sleep.
    scene.Steps(300);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.02f);
    EXPECT_TRUE(body->IsSleeping());
    // The impulse has to wake the body by itself, as no step runs before the next check.
    body->AddForce({0, 5, 0}, ForceMode::Impulse);
    EXPECT_FALSE(body->IsSleeping());
}

TEST_F(RigidbodyTest, WithoutGravityABodyFloats) {
    engine::Physics::SetGravity({0, -10, 0});
    engine::Rigidbody* body = scene.DynamicBall({0, 10, 0});
    body->SetUseGravity(false);
    // With gravity on, 0.4 seconds would drop the ball by about 0.8, far beyond the tolerance.
    scene.Steps(20);
    EXPECT_NEAR(body->transform().position().y, 10.0f, TOLERANCE);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndIgnoresForces) {
    engine::GameObject* pusher = scene.Object("pusher", {0, 0, 0});
    auto* body = pusher->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    pusher->AddComponent<engine::BoxCollider>();
    // A kinematic body takes its motion from the transform, so the impulse must leave no trace,
    // hence the exact comparison below.
    body->AddForce({0, 0, 10}, ForceMode::Impulse);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));

    engine::Rigidbody* ball = scene.DynamicBall({0, 0, 2});
    for (int i = 0; i < 30; ++i) {
        // One step follows each move of 0.1, so the box reaches the ball in small advances. A
        // single jump of 3 units could skip the contact.
        pusher->transform().Translate({0, 0, 0.1f});
        scene.Steps(1);
    }
    // 30 moves of 0.1 make 3. The ball began at z = 2, inside the path, so had the box passed
    // through it, it would still be short of 3.4.
    EXPECT_NEAR(pusher->transform().position().z, 3.0f, TOLERANCE);
    // Pushed ahead of the box rather than passed through.
    EXPECT_GT(ball->transform().position().z, 3.4f);
}

TEST_F(RigidbodyTest, TurningKinematicLetsTheBodyFall) {
    engine::Physics::SetGravity({0, -10, 0});
    engine::Rigidbody* body = scene.DynamicBall({0, 10, 0});
    body->SetKinematic(true);
    // Gravity is on during these steps, yet the kinematic body must neither move nor store up
    // speed for later.
    scene.Steps(10);
    EXPECT_NEAR(body->transform().position().y, 10.0f, TOLERANCE);
    body->SetKinematic(false);
    scene.Steps(10);
    // The fall is counted from the switch: 0.2 seconds give 0.5 × 10 × 0.04 = 0.2, so y is about
    // 9.8.
    EXPECT_NEAR(body->transform().position().y, 10.0f - 0.5f * 10.0f * 0.2f * 0.2f, 0.05f);
}

// Settings toggled on a body in either add order, before or after the world first saw it, end
// in the state last set: the body neither crashes the step nor keeps a stale mode.
TEST_F(RigidbodyTest, ToggledSettingsEndInTheLastStateWhicheverOrderTheBodyWasBuilt) {
    engine::Physics::SetGravity({0, -10, 0});
    enum class Order { ColliderFirst, ColliderOnChildFirst, BodyFirst };
    // A row expects 9.8 just when the body ends dynamic with gravity on: ten steps, or 0.2
    // seconds, drop it by 0.2. Either kinematic or no gravity alone is enough to keep it at 10.
    const struct {
        Order order;
        bool stepBeforeToggling;
        bool kinematic;
        bool gravity;
        float expectedY;
    } cases[] = {
        {Order::ColliderFirst, false, false, true, 9.8f},
        {Order::ColliderFirst, true, false, true, 9.8f},
        {Order::ColliderFirst, false, true, true, 10.0f},
        {Order::ColliderFirst, true, false, false, 10.0f},
        {Order::ColliderOnChildFirst, false, false, true, 9.8f},
        {Order::ColliderOnChildFirst, true, true, false, 10.0f},
        {Order::BodyFirst, false, false, true, 9.8f},
        {Order::BodyFirst, true, false, true, 9.8f},
        {Order::BodyFirst, false, true, false, 10.0f},
        {Order::BodyFirst, true, false, false, 10.0f},
    };
    for (const auto& [order, stepBeforeToggling, kinematic, gravity, expectedY] : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (order == Order::BodyFirst       ? "body first"
                         : order == Order::ColliderFirst ? "collider first"
                                                         : "child collider first")
                     << (stepBeforeToggling ? ", stepped" : "") << ", kinematic " << kinematic
                     << ", gravity " << gravity);
        engine::GameObject* object = scene.Object("toggled", {0, 10, 0});
        engine::Rigidbody* body = nullptr;
        if (order == Order::ColliderFirst) {
            object->AddComponent<engine::CapsuleCollider>(glm::vec3(0.0f), 0.2f, 1.0f);
            body = object->AddComponent<engine::Rigidbody>();
        } else if (order == Order::ColliderOnChildFirst) {
            // The collider sits on a child and exists before the body does, so the body has to
            // find colliders already present below it.
            scene.world.CreateGameObject("part", &object->transform())
                ->AddComponent<engine::CapsuleCollider>(glm::vec3(0.0f), 0.2f, 1.0f);
            body = object->AddComponent<engine::Rigidbody>();
        } else {
            body = object->AddComponent<engine::Rigidbody>();
            object->AddComponent<engine::CapsuleCollider>(glm::vec3(0.0f), 0.2f, 1.0f);
        }
        if (stepBeforeToggling) {
            scene.physics().Step();
            // Gravity has already pulled the body down a little in that step, so it goes back to
            // 10 to give every row the same starting height.
            object->transform().SetPosition({0, 10, 0});
        }
        // The first round sets kinematic on, gravity off, kinematic off, gravity on; the second
        // does the reverse; the third repeats the first. Each row thus enters its final settings
        // from a dynamic body with gravity on, after several changes with no step between them.
        for (int i = 0; i < 3; ++i) {
            body->SetKinematic(i % 2 == 0);
            body->SetUseGravity(i % 2 != 0);
            body->SetKinematic(i % 2 != 0);
            body->SetUseGravity(i % 2 == 0);
        }
        body->SetKinematic(kinematic);
        body->SetUseGravity(gravity);
        scene.Steps(10);
        EXPECT_EQ(body->isKinematic(), kinematic);
        EXPECT_NEAR(object->transform().position().y, expectedY, 0.05f);
        scene.world.DestroyImmediate(object);
    }
}

TEST_F(RigidbodyTest, CentreOfMassSitsAmongTheSolidColliders) {
    engine::GameObject* limb = scene.Object("limb", {1, 0, 0});
    auto* body = limb->AddComponent<engine::Rigidbody>();
    // The body was added while the object had no collider, so its centre of mass must be worked
    // out again when this one arrives, offset half a unit down.
    limb->AddComponent<engine::CapsuleCollider>(glm::vec3(0, -0.5f, 0), 0.1f, 1.0f);
    EXPECT_NEAR(body->centerOfMass().y, -0.5f, TOLERANCE);
    EXPECT_NEAR(body->worldCenterOfMass().x, 1.0f, TOLERANCE);
    // A pure push through the centre of mass moves without turning.
    body->AddForceAtPosition({1, 0, 0}, body->worldCenterOfMass(), ForceMode::Impulse);
    EXPECT_NEAR(glm::length(body->angularVelocity()), 0.0f, TOLERANCE);
}

TEST_F(RigidbodyTest, SettingATransformTeleportsADynamicBody) {
    engine::Rigidbody* body = scene.DynamicBall({0, 0, 0});
    body->SetVelocity({1, 0, 0});
    scene.Steps(1);
    // The next step has to start from this position instead of writing the simulated one back over
    // it.
    body->transform().SetPosition({0, 0, 50});
    scene.Steps(1);
    EXPECT_NEAR(body->transform().position().z, 50.0f, TOLERANCE);
    // The jump must not count as motion: 50 units in one step would otherwise read as 2500 units a
    // second.
    EXPECT_NEAR(body->velocity().x, 1.0f, TOLERANCE);
}

TEST_F(RigidbodyTest, BadValuesAreRefused) {
    engine::Rigidbody* body = scene.DynamicBall({0, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    body->AddForce({nan, 0, 0}, ForceMode::Impulse);
    body->SetVelocity({0, nan, 0});
    // NaN equals nothing, itself included, so this exact comparison fails if either bad vector got
    // in.
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    // A mass of zero or less would break every division by mass, so the body must still hold a
    // positive one afterwards.
    body->SetMass(-3.0f);
    EXPECT_GT(body->mass(), 0.0f);
    scene.Steps(2);
    EXPECT_TRUE(glm::all(glm::equal(body->transform().position(), glm::vec3(0.0f))));
}

} // namespace
