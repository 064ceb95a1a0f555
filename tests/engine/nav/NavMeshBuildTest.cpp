/*
 * Builds navmeshes from small scenes and checks which geometry becomes walkable, how much margin
 * is kept at edges and walls, and what disabling the surface takes away. Each test lays out its
 * scene through NavTestWorld, calls Build, and then asks the surface, the navigation service or an
 * agent about the result. Layers, masks and components that affect the outcome are set before
 * Build.
 */
#include "NavTestWorld.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using nav_test::NavTestWorld;

// Each case arranges a scene in a fresh world and states whether a navmesh must result. The
// smallest floor is 0.5 across, so keeping an agent radius of 0.5 clear of its edges leaves
// nothing.
TEST(NavMeshBuild, UsesOnlySolidStillGeometryOnTheIncludedLayers) {
    const int water = engine::LayerMask::NameToLayer("Water");
    const struct {
        const char* scene;
        std::function<void(NavTestWorld&)> make;
        bool expectNavMesh;
    } cases[] = {
        {"a floor", [](NavTestWorld& w) { w.Floor(-5, 5, 0, 20); }, true},
        {"nothing at all", [](NavTestWorld&) {}, false},
        {"a floor on an excluded layer",
         [water](NavTestWorld& w) {
             w.Floor(-5, 5, 0, 20, water);
             // The mask admits only Default, so the floor on the Water layer is left out.
             w.surface->layerMask = engine::LayerMask::GetMask({"Default"});
         },
         false},
        {"a trigger floor", [](NavTestWorld& w) { w.Floor(-5, 5, 0, 20)->SetTrigger(true); },
         false},
        {"a falling floor",
         [](NavTestWorld& w) {
             w.Floor(-5, 5, 0, 20)->gameObject().AddComponent<engine::Rigidbody>();
         },
         false},
        {"a kinematic floor",
         [](NavTestWorld& w) {
             // Differs from the falling floor only in being kinematic: a body that physics does
             // not move still counts as ground.
             w.Floor(-5, 5, 0, 20)
                 ->gameObject()
                 .AddComponent<engine::Rigidbody>()
                 ->SetKinematic(true);
         },
         true},
        {"a floor under an agent",
         [](NavTestWorld& w) {
             w.Floor(-5, 5, 0, 20)->gameObject().AddComponent<engine::NavMeshAgent>();
         },
         false},
        {"a floor too small to stand on", [](NavTestWorld& w) { w.Floor(0, 0.5f, 0, 0.5f); },
         false},
    };
    for (const auto& [scene, make, expectNavMesh] : cases) {
        SCOPED_TRACE(scene);
        NavTestWorld world;
        make(world);
        // The return value, the surface and the navigation service must all agree, also when the
        // build yields nothing.
        EXPECT_EQ(world.Build(), expectNavMesh);
        EXPECT_EQ(world.surface->hasNavMesh(), expectNavMesh);
        EXPECT_EQ(world.navigation().hasNavMesh(), expectNavMesh);
    }
}

// The floor ends at x = 5, so walkable ground ends at 4.5. A search of 0.2 around 4.8 reaches only
// 4.6 and fails, while 4.2 lies inside. Around the pillar the clear zone extends 1.5 from its
// centre, beyond the 0.5 searched.
TEST(NavMeshBuild, WalkableAreaKeepsTheAgentRadiusFromEdgesAndWalls) {
    NavTestWorld world;
    world.Floor(-5, 5, 0, 40);
    world.Block("pillar", {-1, 0, 19}, {1, 2, 21});
    ASSERT_TRUE(world.Build());
    glm::vec3 onMesh;
    ASSERT_TRUE(world.navigation().SamplePosition({0, 0, 5}, 0.2f, onMesh));
    EXPECT_NEAR(onMesh.y, 0.0f, 0.15f);
    // Half a unit of radius is kept clear of the floor's edge and around the pillar.
    EXPECT_FALSE(world.navigation().SamplePosition({4.8f, 0, 5}, 0.2f, onMesh));
    EXPECT_TRUE(world.navigation().SamplePosition({4.2f, 0, 5}, 0.2f, onMesh));
    EXPECT_FALSE(world.navigation().SamplePosition({0, 0, 20}, 0.5f, onMesh));
    EXPECT_FALSE(world.navigation().SamplePosition({0, 0, 60}, 2.0f, onMesh));
}

// Samples the middle of a strip 325 long near its origin, partway and close to its end; z = 299 is
// still inside the 0.5 margin before 300.
TEST(NavMeshBuild, ARoadWithCurbsAndRampsIsOneWalkableStrip) {
    NavTestWorld world;
    world.Floor(-4.5f, 4.5f, -25, 300);
    world.Block("left curb", {-4.6f, 0, -25}, {-4.5f, 0.3f, 300});
    world.Block("right curb", {4.5f, 0, -25}, {5.0f, 0.3f, 300});
    ASSERT_TRUE(world.Build());
    glm::vec3 onMesh;
    for (const float z : {0.0f, 100.0f, 299.0f}) {
        EXPECT_TRUE(world.navigation().SamplePosition({0, 0, z}, 0.3f, onMesh)) << z;
    }
    EXPECT_FALSE(world.navigation().DebugLines().empty());
}

// The walker exists before the build and joins the navmesh through it. Disabling the surface takes
// the walker off at once, with no frame in between.
TEST(NavMeshBuild, DisablingTheSurfaceRemovesItsNavMesh) {
    NavTestWorld world;
    world.Floor(-5, 5, 0, 20);
    engine::NavMeshAgent* walker = world.Walker({0, 0, 5});
    ASSERT_TRUE(world.Build());
    EXPECT_TRUE(walker->isOnNavMesh());
    world.surface->SetEnabled(false);
    EXPECT_FALSE(world.navigation().hasNavMesh());
    EXPECT_FALSE(walker->isOnNavMesh());
    // Steps on with an agent that has lost its navmesh, which the update has to cope with.
    world.Frames(2);
}

} // namespace
