/*
 * Checks which colliders a sphere query returns, by layer mask, trigger choice, containment and
 * body parts. The fixture places four boxes around the origin before each test, and the tests
 * compare whole result lists, so a missing, extra or reordered collider fails. Some tests add
 * objects far from those boxes to keep them out of the answer.
 */
#include "PhysicsTestWorld.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

namespace {

using engine::Collider;
using engine::LayerMask;
using engine::Physics;
using physics_test::PhysicsTestWorld;

struct OverlapSphere : ::testing::Test {
    PhysicsTestWorld scene;
    const int ignore = LayerMask::NameToLayer("Ignore");
    Collider* solid = nullptr;
    Collider* trigger = nullptr;
    Collider* onIgnore = nullptr;
    Collider* outside = nullptr;

    // Measured from the origin, the nearest faces of solid and trigger are 0.5 away, that of
    // onIgnore 1.0 and that of outside 5.5, so a radius of 1.2 reaches the first three.
    void SetUp() override {
        solid = scene.StaticBox({1, 0, 0}, {1, 1, 1});
        trigger = scene.StaticBox({-1, 0, 0}, {1, 1, 1});
        trigger->SetTrigger(true);
        onIgnore = scene.StaticBox({0, 0, 1.5f}, {1, 1, 1}, ignore);
        onIgnore->SetTrigger(true);
        outside = scene.StaticBox({0, 0, -6}, {1, 1, 1});
    }
};

TEST_F(OverlapSphere, FindsWhatItTouchesByMaskAndTriggerChoice) {
    const struct {
        std::uint32_t mask;
        bool includeTriggers;
        // Each entry names a field of the fixture, not a collider; this->*member below turns it
        // into the pointer that SetUp stored.
        std::vector<Collider * OverlapSphere::*> expected;
    } cases[] = {
        {LayerMask::Everything,
         true,
         {&OverlapSphere::solid, &OverlapSphere::trigger, &OverlapSphere::onIgnore}},
        {LayerMask::Everything, false, {&OverlapSphere::solid}},
        {LayerMask::GetMask({"Ignore"}), true, {&OverlapSphere::onIgnore}},
        {LayerMask::GetMask({"Ignore"}), false, {}},
        {LayerMask::GetMask({"Default"}), true, {&OverlapSphere::solid, &OverlapSphere::trigger}},
    };
    for (const auto& [mask, includeTriggers, expectedMembers] : cases) {
        std::vector<Collider*> expected;
        for (auto member : expectedMembers) {
            expected.push_back(this->*member);
        }
        SCOPED_TRACE(testing::Message() << "mask " << mask << " triggers " << includeTriggers);
        // Vector equality also checks the order, which here is the order in which SetUp created
        // the boxes.
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.2f, mask, includeTriggers), expected);
    }
}

TEST_F(OverlapSphere, CountsContainmentEitherWayAsTouching) {
    PhysicsTestWorld other;
    auto* room = other.StaticBox({0, 0, 40}, {20, 20, 20});
    auto* pebble = other.StaticBox({0, 0, 60}, {0.1f, 0.1f, 0.1f});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 40}, 1.0f), std::vector<Collider*>{room});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 60}, 3.0f), std::vector<Collider*>{pebble});
    // A radius of zero still counts as a query, for the single point at the centre.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 40}, 0.0f), std::vector<Collider*>{room});
}

TEST_F(OverlapSphere, ReportsEachPartOfABodyItTouches) {
    engine::GameObject* character = scene.Object("character", {0, 0, 20});
    character->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    auto* torso = character->AddComponent<engine::BoxCollider>();
    engine::GameObject* arm = scene.world.CreateGameObject("arm", &character->transform());
    arm->transform().SetLocalPosition({3, 0, 0});
    auto* armBox = arm->AddComponent<engine::BoxCollider>();

    EXPECT_EQ(Physics::OverlapSphere({3, 0, 20}, 0.6f), std::vector<Collider*>{armBox});
    // The sphere covers x from 0.3 to 2.7, while the torso ends at 0.5 and the arm starts at 2.5.
    // The extra parentheses stop the macro from splitting its argument at the comma in the braces.
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 20}, 1.2f), (std::vector<Collider*>{torso, armBox}));
}

TEST_F(OverlapSphere, ABadSphereTouchesNothing) {
    // Unlike zero, a negative radius is refused, and so is an infinite one, although it would
    // reach the boxes around it.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1.0f).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, std::numeric_limits<float>::infinity()).empty());
}

} // namespace
