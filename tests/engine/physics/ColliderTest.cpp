/*
 * Exercises collider shapes at their edges: zero sizes, resizing, mirrored scale, reparenting and
 * edited meshes. Each test sets up its own world and reads the outcome from raycasts, bounds,
 * emitted triangles, trigger events or a resting ball. Where no step lies between a change and a
 * query, the query itself has to see the new state.
 */
#include "PhysicsTestWorld.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

namespace {

using physics_test::ContactLog;
using physics_test::PhysicsTestWorld;

TEST(Collider, ZeroSizeTakesNoPartButDoesNoHarm) {
    PhysicsTestWorld scene;
    ContactLog* player = scene.TriggerBox("player", {0, 0, 0}, "Player", true);
    engine::GameObject* flat = scene.Object("nothing", {0, 0, 0}, "zero");
    flat->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(0.0f))->SetTrigger(true);
    flat->AddComponent<engine::SphereCollider>(glm::vec3(0.0f), 0.0f);
    flat->AddComponent<engine::MeshCollider>(std::make_shared<engine::Mesh>());
    flat->AddComponent<engine::MeshCollider>();
    scene.Steps(3);
    // The empty shapes sit at the centre of the player's box, so a contact would have been logged
    // as "enter:zero".
    EXPECT_TRUE(player->events.empty());
    // Triggers are left out, so the player's own box cannot be what the ray hits.
    EXPECT_FALSE(engine::Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10.0f,
                                          engine::LayerMask::Everything, false));
}

TEST(Collider, ABoxWithNoThicknessStillStopsABall) {
    PhysicsTestWorld scene;
    scene.StaticBox({0, 0, 0}, {10, 0, 10});
    engine::Rigidbody* ball = scene.DynamicBall({0, 2, 0});
    scene.Steps(150);
    // With only the y size at zero the box is still a 10 by 10 sheet, and a ball of radius 0.5
    // rests with its centre 0.5 above it.
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}

TEST(Collider, ResizingTakesEffect) {
    PhysicsTestWorld scene;
    auto* wall = scene.StaticBox({0, 0, 5}, {1, 1, 1});
    EXPECT_FALSE(engine::Physics::Raycast({3, 0, 0}, {0, 0, 1}));
    // Half of 8 reaches x = 4, past the ray at x = 3; the scale of 0.1 below pulls that edge back
    // to 0.4.
    wall->SetSize({8, 1, 1});
    EXPECT_TRUE(engine::Physics::Raycast({3, 0, 0}, {0, 0, 1}));
    wall->transform().SetLocalScale({0.1f, 1, 1});
    EXPECT_FALSE(engine::Physics::Raycast({3, 0, 0}, {0, 0, 1}));
}

TEST(Collider, WorldBoundsFollowCentreRotationAndScale) {
    PhysicsTestWorld scene;
    engine::GameObject* object = scene.Object("capsule", {10, 0, 0});
    object->transform().SetLocalScale({2, 2, 2});
    object->transform().SetEulerAngles({0, 0, 90});
    auto* capsule = object->AddComponent<engine::CapsuleCollider>(glm::vec3(0, 1, 0), 0.5f, 3.0f);
    const engine::Bounds bounds = capsule->bounds();
    // Lying along x after the turn: centre (0, 1, 0) lands at x = 10 - 2.
    EXPECT_NEAR(bounds.center.x, 8.0f, 1e-4f);
    // The height of 3 doubles to 6, half of it on each side along x; the radius of 0.5 doubles to
    // 1 in y.
    EXPECT_NEAR(bounds.extents.x, 3.0f, 1e-4f);
    EXPECT_NEAR(bounds.extents.y, 1.0f, 1e-4f);
}

TEST(Collider, BoxTrianglesFaceOutward) {
    PhysicsTestWorld scene;
    engine::GameObject* object = scene.Object("box", {0, 0, 0});
    // A negative scale on one axis mirrors the box, which reverses the winding of its triangles
    // unless the collider swaps it back.
    object->transform().SetLocalScale({1, -1, 1});
    auto* box = object->AddComponent<engine::BoxCollider>(glm::vec3(0, 2, 0), glm::vec3(2, 2, 2));
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    box->AppendWorldTriangles(vertices, indices);
    ASSERT_EQ(indices.size(), 36u);
    const glm::vec3 middle = box->bounds().center;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const glm::vec3 a = vertices[indices[i]], b = vertices[indices[i + 1]],
                        c = vertices[indices[i + 2]];
        // The cross product is the normal given by the winding, and it must point away from the
        // middle of the box. That middle is the centre of the bounds, at y = -2, not the object's
        // position.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - middle), 0.0f);
    }
}

TEST(Collider, MovedUnderAnotherBodyItBecomesPartOfThatBody) {
    PhysicsTestWorld scene;
    engine::GameObject* first = scene.Object("first", {0, 0, 0});
    auto* firstBody = first->AddComponent<engine::Rigidbody>();
    firstBody->SetKinematic(true);
    engine::GameObject* second = scene.Object("second", {10, 0, 0});
    auto* secondBody = second->AddComponent<engine::Rigidbody>();
    secondBody->SetKinematic(true);
    engine::GameObject* item = scene.world.CreateGameObject("item", &first->transform());
    auto* box = item->AddComponent<engine::BoxCollider>();
    EXPECT_EQ(box->attachedRigidbody(), firstBody);

    // With false the item keeps its local pose, so it moves along to x = 10, where the ray below
    // looks for it.
    item->transform().SetParent(&second->transform(), false);
    scene.Steps(1);
    EXPECT_EQ(box->attachedRigidbody(), secondBody);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.rigidbody(), secondBody);

    secondBody->SetEnabled(false);
    // No step is needed for this, and the box does not fall back to the first body.
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

TEST(Collider, EditedMeshIsPickedUp) {
    PhysicsTestWorld scene;
    auto mesh = std::make_shared<engine::Mesh>("floor");
    mesh->SetVertices({{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}});
    mesh->SetTriangles({0, 3, 1, 0, 2, 3});
    scene.Object("floor", {0, 0, 0})->AddComponent<engine::MeshCollider>(mesh);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    // The triangles stay and the collider is told nothing, yet the next ray has to find the new
    // height.
    mesh->SetVertices({{-1, 2, -1}, {1, 2, -1}, {-1, 2, 1}, {1, 2, 1}});
    ASSERT_TRUE(engine::Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

} // namespace
