/*
 * Checks what rays hit, in what order and with what details, and which rays are refused. The
 * fixture stands two walls on the +z axis, and most tests shoot along that axis, changing the
 * mask, the length, the start or one of the walls. The tests do not step the world, so each ray
 * has to see objects as they are at that moment.
 */
#include "PhysicsTestWorld.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

namespace {

using engine::LayerMask;
using engine::Physics;
using engine::RaycastHit;
using physics_test::PhysicsTestWorld;

constexpr float TOLERANCE = 1e-3f;

// GoogleTest makes a new fixture for each test, so a wall moved or put on another layer in one
// test is back in place for the next.
struct Raycast : ::testing::Test {
    PhysicsTestWorld scene;
    const int water = LayerMask::NameToLayer("Water");
    engine::BoxCollider* near = nullptr;
    engine::BoxCollider* far = nullptr;

    void SetUp() override {
        // Two walls across the +z axis: a near one on Default, a far one on Water.
        near = scene.StaticBox({0, 0, 5}, {4, 4, 1}, 0, "near");
        far = scene.StaticBox({0, 0, 10}, {4, 4, 1}, water, "far");
    }
};

TEST_F(Raycast, HitsTheNearestColliderWithPointNormalAndDistance) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::Everything, hit));
    EXPECT_EQ(hit.collider, near);
    // The near wall is 1 thick around z = 5, so its front face is at 4.5, and the normal points
    // back towards the start of the ray.
    EXPECT_NEAR(hit.distance, 4.5f, TOLERANCE);
    EXPECT_NEAR(hit.point.z, 4.5f, TOLERANCE);
    EXPECT_NEAR(hit.normal.z, -1.0f, TOLERANCE);
}

TEST_F(Raycast, LayerMasksChooseWhatIsSeen) {
    const struct {
        std::uint32_t mask;
        const char* expectedTag;
    } cases[] = {
        {LayerMask::GetMask({"Default"}), "near"},
        {LayerMask::GetMask({"Water"}), "far"},
        {LayerMask::GetMask({"Default", "Water"}), "near"},
        {LayerMask::GetMask({"UI"}), nullptr},
        {LayerMask::Nothing, nullptr},
    };
    for (const auto& [mask, expectedTag] : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, mask, hit);
        SCOPED_TRACE(mask);
        // A null tag means that a miss is expected. A mismatch ends the test here, so the tag
        // compared below is not null.
        ASSERT_EQ(found, expectedTag != nullptr);
        if (found) {
            EXPECT_EQ(hit.collider->gameObject().tag, expectedTag);
        }
    }
}

TEST_F(Raycast, StopsAtItsMaximumDistance) {
    // The lengths 4.4 and 4.6 lie just either side of the wall's face at 4.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f));
    // The direction need not be unit length.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 7}, 4.6f));
}

TEST_F(Raycast, RaycastAllReturnsEveryHitNearestFirst) {
    // Seen from z = 20 the far wall is 9.5 away and the near one 14.5. That is the reverse of the
    // order they were created in, so the order must come from the distance.
    const auto hits = Physics::RaycastAll({0, 0, 20}, {0, 0, -1}, 100.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, far);
    EXPECT_EQ(hits[1].collider, near);
    EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(Raycast, SeesTriggersOnlyWhenAsked) {
    // The gate's front face is at z = 1.75, before both walls.
    auto* gate = scene.StaticBox({0, 0, 2}, {4, 4, 0.5f}, 0, "gate");
    gate->SetTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::Everything, hit, true));
    EXPECT_EQ(hit.collider, gate);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::Everything, hit, false));
    EXPECT_EQ(hit.collider, near);
}

TEST_F(Raycast, IgnoresTheColliderItStartsInside) {
    RaycastHit hit;
    // The ray starts in the middle of the near wall, and the face it leaves through at z = 5.5 is
    // not reported either.
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, 100.0f, LayerMask::Everything, hit));
    EXPECT_EQ(hit.collider, far);
}

TEST_F(Raycast, DefaultMaskSkipsTheIgnoreRaycastLayer) {
    // The layer is changed after the collider exists, and the ray below, which names no mask,
    // already skips the wall.
    near->gameObject().layer = LayerMask::IgnoreRaycastLayer;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, far);
}

TEST_F(Raycast, SeesAColliderMovedByItsTransformAtOnce) {
    // Without a step in between, the query has to pick up the new position by itself.
    near->transform().SetPosition({50, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, far);
}

TEST_F(Raycast, ReportsThePartOfABodyThatWasHit) {
    engine::GameObject* character = scene.Object("character", {0, 0, 2});
    character->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    engine::GameObject* head = scene.world.CreateGameObject("head", &character->transform());
    head->transform().SetLocalPosition({0, 3, 0});
    auto* headBox = head->AddComponent<engine::BoxCollider>();
    character->AddComponent<engine::BoxCollider>();

    RaycastHit hit;
    // At y = 3 the ray passes above the character's own box, which ends at 0.5, and the walls,
    // which end at 2. It meets the head's front face at z = 1.5, and the body reported is the one
    // on the parent.
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, headBox);
    EXPECT_EQ(hit.rigidbody(), character->GetComponent<engine::Rigidbody>());
    EXPECT_NEAR(hit.distance, 1.5f, TOLERANCE);
}

TEST_F(Raycast, HitsARunTimeMeshFromAbove) {
    // A 10 × 10 floor at y = 1, wound so its front faces up.
    auto floor = std::make_shared<engine::Mesh>("floor");
    floor->SetVertices({{-5, 1, -5}, {5, 1, -5}, {-5, 1, 5}, {5, 1, 5}});
    floor->SetTriangles({0, 3, 1, 0, 2, 3});
    engine::GameObject* road = scene.Object("road", {0, 0, 30}, "Floor");
    road->AddComponent<engine::MeshCollider>(floor);

    RaycastHit hit;
    // The road object shifts the mesh by 30 in z, so this ray lands at (2, 1) in the mesh's own x
    // and z, inside one triangle and off the shared diagonal.
    ASSERT_TRUE(Physics::Raycast({2, 50, 31}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().tag, "Floor");
    EXPECT_NEAR(hit.point.y, 1.0f, TOLERANCE);
    EXPECT_NEAR(hit.normal.y, 1.0f, TOLERANCE);
}

TEST_F(Raycast, BadRaysHitNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
    // Comparisons with NaN are false, so a plain test such as distance < 0 would not stop this ray
    // or the last one.
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, nan));
}

} // namespace
