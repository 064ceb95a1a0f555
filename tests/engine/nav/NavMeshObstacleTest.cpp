#include "engine/nav/NavMeshObstacle.h"

#include "NavTestWorld.h"

#include <gtest/gtest.h>

namespace {

using nav_test::NavTestWorld;

engine::NavMeshObstacle* Obstacle(NavTestWorld& scene, glm::vec3 at, glm::vec3 size) {
    engine::GameObject* box = scene.world.CreateGameObject("box");
    box->transform().SetPosition(at);
    return box->AddComponent<engine::NavMeshObstacle>(glm::vec3(0.0f), size);
}

TEST(NavMeshObstacle, ACarvedBoxBlocksTheCorridorUntilItIsDisabled) {
    NavTestWorld scene;
    scene.Floor(-2, 2, 0, 30);
    engine::NavMeshObstacle* box = Obstacle(scene, {0, 0.5f, 15}, {5, 1, 1});
    ASSERT_TRUE(scene.Build());
    engine::NavMeshAgent* walker = scene.Walker({0, 0, 2});
    ASSERT_TRUE(walker->SetDestination({0, 0, 28}));
    scene.Frames(60 * 8);
    EXPECT_LT(walker->transform().position().z, 14.0f);
    EXPECT_GT(walker->transform().position().z, 12.0f) << "it should have walked up to the box";

    box->SetEnabled(false);
    scene.Frames(60 * 6);
    EXPECT_NEAR(walker->transform().position().z, 28.0f, 0.3f);
}

TEST(NavMeshObstacle, EnablingItAtRunTimeCarvesAndFollowsItsYaw) {
    NavTestWorld scene;
    scene.Floor(-10, 10, 0, 20);
    ASSERT_TRUE(scene.Build());
    engine::NavMeshObstacle* bar = Obstacle(scene, {0, 0.5f, 10}, {6, 1, 0.5f});
    scene.Frames(1);
    glm::vec3 onMesh;
    const auto walkable = [&](glm::vec3 at) {
        return scene.navigation().SamplePosition(at, 0.2f, onMesh);
    };
    EXPECT_FALSE(walkable({2.5f, 0, 10}));
    EXPECT_TRUE(walkable({0, 0, 12.5f}));

    // Turned a quarter, the long side runs along z instead.
    bar->transform().SetEulerAngles({0, 90, 0});
    scene.Frames(1);
    EXPECT_TRUE(walkable({2.5f, 0, 10}));
    EXPECT_FALSE(walkable({0, 0, 12.5f}));

    bar->gameObject().SetActive(false);
    scene.Frames(1);
    EXPECT_TRUE(walkable({0, 0, 12.5f}));
}

TEST(NavMeshObstacle, ObstaclesPresentBeforeTheBuildAreCarvedByIt) {
    NavTestWorld scene;
    scene.Floor(-10, 10, 0, 20);
    Obstacle(scene, {0, 0.5f, 10}, {2, 1, 2});
    ASSERT_TRUE(scene.Build());
    glm::vec3 onMesh;
    EXPECT_FALSE(scene.navigation().SamplePosition({0, 0, 10}, 0.2f, onMesh));
}

} // namespace
