/*
 * Checks that box obstacles cut holes in a navmesh and that walkers respect them, whether a box
 * exists before the mesh is built, appears later, turns or is switched off. Boxes come from one
 * helper, and the tests then either step frames to watch walkers move or sample points on the
 * mesh. A change made after the build gets at least one frame before its effect is checked.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "NavTestWorld.h"

#include <gtest/gtest.h>
#include <vector>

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
    // The box spans x from -2.5 to 2.5, wider than the 4 unit floor, so there is no way round it.
    engine::NavMeshObstacle* box = Obstacle(scene, {0, 0.5f, 15}, {5, 1, 1});
    ASSERT_TRUE(scene.Build());
    engine::NavMeshAgent* walker = scene.Walker({0, 0, 2});
    ASSERT_TRUE(walker->SetDestination({0, 0, 28}));
    // Eight seconds at speed 4 would cover 32 units, more than the 26 to the goal, so a walker
    // still short of z = 14 was held by the box, whose front face is at 14.5.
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
        // The bar is 0.5 thick, so a point on its centre line is 0.25 from the nearest side,
        // beyond the 0.2 passed here.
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
    // No frame is stepped after this, so the hole has to come from the build itself.
    ASSERT_TRUE(scene.Build());
    glm::vec3 onMesh;
    EXPECT_FALSE(scene.navigation().SamplePosition({0, 0, 10}, 0.2f, onMesh));
}

TEST(NavMeshObstacle, ABoxCarvedInFrontOfWalkersIsWalkedAround) {
    // A wall carved across the floor while a file of walkers heads up it, leaving a gap on the
    // right: close ahead, where the ground under them is rebuilt, or far ahead.
    const struct {
        const char* where;
        float wallZ;
    } cases[] = {{"close ahead", 11.0f}, {"far ahead", 27.0f}};
    for (const auto& [where, wallZ] : cases) {
        SCOPED_TRACE(where);
        NavTestWorld scene;
        scene.Floor(-10, 10, 0, 40);
        ASSERT_TRUE(scene.Build());
        std::vector<engine::NavMeshAgent*> walkers;
        for (int i = 0; i < 3; ++i) {
            walkers.push_back(scene.Walker({-2.0f + 2.0f * static_cast<float>(i), 0, 5}, 4.0f));
            ASSERT_TRUE(walkers.back()->SetDestination({0, 0, 36}));
        }
        scene.Frames(30);
        // Covers x from -10 to 6 and leaves 6 to 10 open. Half a second at speed 4 puts the
        // walkers at z = 7 at most, about 3.5 units short of the close wall's face.
        Obstacle(scene, {-2, 1, wallZ}, {16, 2, 1});
        for (int frame = 0; frame < 60 * 14; ++frame) {
            scene.Frames(1);
            for (const engine::NavMeshAgent* walker : walkers) {
                const glm::vec3 at = walker->transform().position();
                // Tested on each frame, since the final positions alone would not show a walk
                // through the wall.
                if (std::abs(at.z - wallZ) < 0.5f) {
                    EXPECT_GT(at.x, 6.0f) << "walked through the wall";
                }
            }
        }
        for (const engine::NavMeshAgent* walker : walkers) {
            const glm::vec3 at = walker->transform().position();
            EXPECT_LT(glm::length(glm::vec2(at.x, at.z - 36.0f)), 1.5f);
        }
    }
}

} // namespace
