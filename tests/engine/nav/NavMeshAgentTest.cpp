#include "NavTestWorld.h"
#include "engine/nav/NavMeshObstacle.h"

#include <gtest/gtest.h>

namespace {

using nav_test::FRAME;
using nav_test::NavTestWorld;

float Flat(glm::vec3 v) {
    return glm::length(glm::vec2(v.x, v.z));
}

struct Agent : ::testing::Test {
    NavTestWorld scene;
    void SetUp() override { scene.Floor(-10, 10, 0, 40); }
};

TEST(AgentAroundAWall, ReachesItsDestinationAtItsSpeed) {
    // A wall across the floor with one gap on the right, from x = 6 to 10: built into the
    // navmesh as geometry, or carved into it as an obstacle.
    const struct {
        const char* wall;
        bool carved;
    } cases[] = {{"solid geometry", false}, {"a carved obstacle", true}};
    for (const auto& [wall, carved] : cases) {
        SCOPED_TRACE(wall);
        NavTestWorld scene;
        scene.Floor(-10, 10, 0, 40);
        if (carved) {
            // Carving widens the box by the agent radius, as the navmesh build does for walls.
            engine::GameObject* box = scene.world.CreateGameObject("wall");
            box->transform().SetPosition({-2, 1, 20});
            box->AddComponent<engine::NavMeshObstacle>(glm::vec3(0.0f), glm::vec3(16, 2, 1));
        } else {
            scene.Block("wall", {-10, 0, 19.5f}, {6, 2, 20.5f});
        }
        ASSERT_TRUE(scene.Build());
        const float speed = 4.0f;
        engine::NavMeshAgent* walker = scene.Walker({0, 0, 5}, speed);
        const glm::vec3 goal(0, 0, 35);
        ASSERT_TRUE(walker->SetDestination(goal));

        float travelled = 0.0f;
        float fastest = 0.0f;
        int frames = 0;
        glm::vec3 last = walker->transform().position();
        for (; frames < 60 * 20 && Flat(last - goal) > 0.2f; ++frames) {
            scene.Frames(1);
            const glm::vec3 now = walker->transform().position();
            const float step = Flat(now - last);
            travelled += step;
            fastest = std::max(fastest, step / FRAME);
            // Never through the wall: where it stands the agent must be in the gap.
            if (std::abs(now.z - 20.0f) < 1.0f) {
                EXPECT_GT(now.x, 6.0f);
            }
            last = now;
        }
        ASSERT_LT(Flat(last - goal), 0.2f) << "did not arrive";
        // Around the wall, not straight through it.
        EXPECT_GT(travelled, 32.0f);
        EXPECT_LE(fastest, speed * 1.02f);
        EXPECT_GT(travelled / (static_cast<float>(frames) * FRAME), speed * 0.85f);
        EXPECT_NEAR(last.y, 0.0f, 0.15f);
    }
}

TEST_F(Agent, WritingItsVelocityOverridesTheDestination) {
    ASSERT_TRUE(scene.Build());
    engine::NavMeshAgent* walker = scene.Walker({0, 0, 10}, 4.0f);
    ASSERT_TRUE(walker->SetDestination({0, 0, 35}));
    for (int i = 0; i < 60; ++i) {
        walker->SetVelocity({4, 0, 0});
        scene.Frames(1);
    }
    const glm::vec3 at = walker->transform().position();
    EXPECT_GT(at.x, 3.2f);
    EXPECT_LT(at.z, 10.8f);
    // Left alone again, it turns back to its destination.
    scene.Frames(60 * 10);
    EXPECT_LT(Flat(walker->transform().position() - glm::vec3(0, 0, 35)), 0.3f);
}

TEST_F(Agent, DisabledAgentIgnoresDestinationsAndStops) {
    ASSERT_TRUE(scene.Build());
    engine::NavMeshAgent* walker = scene.Walker({0, 0, 10}, 4.0f, false);
    EXPECT_FALSE(walker->isOnNavMesh());
    EXPECT_FALSE(walker->SetDestination({0, 0, 30}));
    walker->SetStopped(true);
    EXPECT_FALSE(walker->isStopped());
    EXPECT_FALSE(walker->hasPath());
    EXPECT_EQ(walker->velocity(), glm::vec3(0.0f));

    walker->SetEnabled(true);
    EXPECT_TRUE(walker->isOnNavMesh());
    scene.Frames(60);
    EXPECT_NEAR(walker->transform().position().z, 10.0f, 0.01f);
}

TEST_F(Agent, DisablingDropsThePath) {
    ASSERT_TRUE(scene.Build());
    engine::NavMeshAgent* walker = scene.Walker({0, 0, 10});
    walker->SetDestination({0, 0, 30});
    scene.Frames(30);
    walker->SetEnabled(false);
    const float stoppedAt = walker->transform().position().z;
    scene.Frames(30);
    EXPECT_EQ(walker->transform().position().z, stoppedAt);
    walker->SetEnabled(true);
    scene.Frames(60);
    EXPECT_NEAR(walker->transform().position().z, stoppedAt, 0.05f);
}

TEST_F(Agent, StoppingHoldsItAndResumingGoesOn) {
    ASSERT_TRUE(scene.Build());
    engine::NavMeshAgent* walker = scene.Walker({0, 0, 5});
    walker->SetDestination({0, 0, 35});
    scene.Frames(60);
    walker->SetStopped(true);
    scene.Frames(30);
    const glm::vec3 held = walker->transform().position();
    scene.Frames(60);
    EXPECT_LT(Flat(walker->transform().position() - held), 0.01f);
    EXPECT_LT(Flat(walker->velocity()), 0.01f);
    walker->SetStopped(false);
    scene.Frames(60 * 10);
    EXPECT_LT(Flat(walker->transform().position() - glm::vec3(0, 0, 35)), 0.3f);
}

TEST_F(Agent, OffTheNavMeshItRefusesRequestsUntilWarpedOn) {
    ASSERT_TRUE(scene.Build());
    engine::NavMeshAgent* walker = scene.Walker({50, 0, 10});
    EXPECT_FALSE(walker->isOnNavMesh());
    EXPECT_FALSE(walker->SetDestination({0, 0, 30}));
    EXPECT_FALSE(walker->Warp({80, 0, 10}));
    EXPECT_TRUE(walker->Warp({2, 0, 10}));
    EXPECT_TRUE(walker->isOnNavMesh());
    EXPECT_NEAR(walker->transform().position().x, 2.0f, 0.01f);
}

TEST_F(Agent, ADestinationOffTheNavMeshIsIgnored) {
    ASSERT_TRUE(scene.Build());
    engine::NavMeshAgent* walker = scene.Walker({0, 0, 5});
    ASSERT_TRUE(walker->SetDestination({0, 0, 30}));
    EXPECT_FALSE(walker->SetDestination({60, 0, 30}));
    EXPECT_EQ(walker->destination(), glm::vec3(0, 0, 30));
    scene.Frames(60 * 8);
    EXPECT_LT(Flat(walker->transform().position() - glm::vec3(0, 0, 30)), 0.3f);
}

TEST_F(Agent, AnAgentEnabledBeforeTheBuildJoinsWhenItIsBuilt) {
    engine::NavMeshAgent* walker = scene.Walker({0, 0, 5});
    EXPECT_FALSE(walker->isOnNavMesh());
    ASSERT_TRUE(scene.Build());
    EXPECT_TRUE(walker->isOnNavMesh());
    EXPECT_TRUE(walker->SetDestination({0, 0, 15}));
}

TEST_F(Agent, WritingItsTransformMovesTheAgentThere) {
    ASSERT_TRUE(scene.Build());
    engine::NavMeshAgent* walker = scene.Walker({0, 0, 5});
    scene.Frames(2);
    walker->transform().SetPosition({-8.5f, 0, 25});
    scene.Frames(2);
    EXPECT_NEAR(walker->transform().position().x, -8.5f, 0.01f);
    EXPECT_NEAR(walker->transform().position().z, 25.0f, 0.01f);
    // A small push slides along the surface and stops at the edge (radius 0.5 inside it).
    walker->transform().SetPosition({-10.0f, 0, 25});
    scene.Frames(2);
    EXPECT_NEAR(walker->transform().position().x, -9.5f, 0.2f);
    // A jump off the navmesh is refused: the agent puts its Transform back.
    walker->transform().SetPosition({60, 0, 25});
    scene.Frames(2);
    EXPECT_NEAR(walker->transform().position().x, -9.5f, 0.2f);
}

TEST_F(Agent, FacesWhereItWalks) {
    ASSERT_TRUE(scene.Build());
    engine::NavMeshAgent* walker = scene.Walker({-5, 0, 10});
    walker->SetAngularSpeed(720.0f);
    walker->SetDestination({5, 0, 10});
    scene.Frames(60);
    EXPECT_GT(walker->transform().forward().x, 0.95f);
}

TEST(AgentChasingATarget, FollowsSmallMovesToTheirEndAndReplansForAJump) {
    // A wall across the floor with a gap on the right, x from 6 to 10.
    NavTestWorld scene;
    scene.Floor(-10, 10, 0, 40);
    scene.Block("wall", {-10, 0, 19.5f}, {6, 2, 20.5f});
    ASSERT_TRUE(scene.Build());
    engine::NavMeshAgent* chaser = scene.Walker({0, 0, 4}, 4.0f);
    const auto chase = [&](glm::vec3 target, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            ASSERT_TRUE(chaser->SetDestination(target));
            scene.Frames(1);
            const glm::vec3 at = chaser->transform().position();
            if (std::abs(at.z - 20.0f) < 1.0f) {
                EXPECT_GT(at.x, 6.0f) << "walked through the wall";
            }
        }
    };
    // Creeps 12 across by 0.02 a frame, far less than any move that replans: every step must
    // still reach the path's end, so the agent ends where the target stopped.
    for (int frame = 0; frame <= 600; ++frame) {
        chase({6.0f - 0.02f * static_cast<float>(frame), 0, 12}, 1);
    }
    chase({-6, 0, 12}, 60 * 2);
    EXPECT_LT(Flat(chaser->transform().position() - glm::vec3(-6, 0, 12)), 0.2f);
    // A jump behind the wall needs a new path, through the gap.
    chase({-6, 0, 32}, 60 * 12);
    EXPECT_EQ(chaser->destination(), glm::vec3(-6, 0, 32));
    EXPECT_LT(Flat(chaser->transform().position() - glm::vec3(-6, 0, 32)), 0.2f);
}

TEST(AgentCrowd, ARunRepeatsExactly) {
    const auto run = [] {
        NavTestWorld scene;
        scene.Floor(-10, 10, 0, 60);
        scene.Build();
        std::vector<engine::NavMeshAgent*> chasers;
        for (int i = 0; i < 12; ++i) {
            chasers.push_back(scene.Walker({-8.0f + 1.4f * static_cast<float>(i), 0, 2}, 10.0f));
        }
        std::vector<glm::vec3> trail;
        for (int frame = 0; frame < 240; ++frame) {
            const glm::vec3 target(std::sin(static_cast<float>(frame) * 0.05f) * 6.0f, 0,
                                   10.0f + static_cast<float>(frame) * 0.15f);
            for (engine::NavMeshAgent* chaser : chasers) {
                chaser->SetDestination(target);
            }
            scene.Frames(1);
        }
        for (engine::NavMeshAgent* chaser : chasers) {
            trail.push_back(chaser->transform().position());
        }
        return trail;
    };
    const std::vector<glm::vec3> first = run();
    EXPECT_EQ(first, run());
    // They did chase the target, 46 up the floor by now.
    for (const glm::vec3& at : first) {
        EXPECT_GT(at.z, 25.0f);
    }
}

TEST(NavMeshCrowd, AFastPackChasingDownAStreetKeepsApart) {
    // Chasers at the phone avoidance quality packed into a street nine wide, running after a
    // target that comes towards them and then away: they bunch up behind it without overlapping.
    NavTestWorld scene;
    scene.Floor(-4.5f, 4.5f, 0, 60);
    ASSERT_TRUE(scene.Build());
    std::vector<engine::NavMeshAgent*> chasers;
    for (int i = 0; i < 40; ++i) {
        const glm::vec3 at(-3.0f + static_cast<float>(i % 6), 0,
                           4.0f + 1.5f * static_cast<float>(i / 6));
        engine::NavMeshAgent* chaser = scene.Walker(at, 10.0f);
        chaser->SetAcceleration(20.0f);
        chaser->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::Medium);
        chasers.push_back(chaser);
    }
    float closest = 1e9f;
    for (int frame = 0; frame < 360; ++frame) {
        const float z = frame < 120 ? 30.0f - 0.15f * static_cast<float>(frame)
                                    : 12.0f + 0.15f * static_cast<float>(frame - 120);
        for (engine::NavMeshAgent* chaser : chasers) {
            ASSERT_TRUE(chaser->SetDestination({0, 0, z}));
        }
        scene.Frames(1);
        for (size_t a = 0; a < chasers.size(); ++a) {
            for (size_t b = a + 1; b < chasers.size(); ++b) {
                closest = std::min(closest, Flat(chasers[a]->transform().position() -
                                                 chasers[b]->transform().position()));
            }
        }
    }
    // Radii sum to 1: a brush is fine, running through one another is not.
    EXPECT_GT(closest, 0.6f);
    // And they did follow it, at 48 by now: every chaser is past where the pack started.
    for (const engine::NavMeshAgent* chaser : chasers) {
        EXPECT_GT(chaser->transform().position().z, 16.0f);
    }
}

TEST(NavMeshCrowd, AgentsStepAroundEachOtherAtEveryAvoidanceQuality) {
    // Two files walk head-on through each other; without avoidance they jam and never pass.
    for (const auto quality :
         {engine::ObstacleAvoidanceType::Low, engine::ObstacleAvoidanceType::Medium,
          engine::ObstacleAvoidanceType::Good, engine::ObstacleAvoidanceType::High}) {
        SCOPED_TRACE(static_cast<int>(quality));
        NavTestWorld scene;
        scene.Floor(-10, 10, 0, 40);
        ASSERT_TRUE(scene.Build());
        std::vector<engine::NavMeshAgent*> walkers;
        std::vector<glm::vec3> goals;
        for (int i = 0; i < 6; ++i) {
            const float x = -3.0f + 1.2f * static_cast<float>(i);
            for (const bool north : {true, false}) {
                engine::NavMeshAgent* walker = scene.Walker({x, 0, north ? 8.0f : 32.0f}, 4.0f);
                walker->SetObstacleAvoidanceType(quality);
                goals.push_back({x, 0, north ? 32.0f : 8.0f});
                ASSERT_TRUE(walker->SetDestination(goals.back()));
                walkers.push_back(walker);
            }
        }
        float closest = 1e9f;
        for (int frame = 0; frame < 60 * 12; ++frame) {
            scene.Frames(1);
            for (size_t a = 0; a < walkers.size(); ++a) {
                for (size_t b = a + 1; b < walkers.size(); ++b) {
                    closest = std::min(closest, Flat(walkers[a]->transform().position() -
                                                     walkers[b]->transform().position()));
                }
            }
        }
        // Radii sum to 1: a brush is fine, walking through one another is not.
        EXPECT_GT(closest, 0.75f);
        for (size_t i = 0; i < walkers.size(); ++i) {
            EXPECT_LT(Flat(walkers[i]->transform().position() - goals[i]), 1.0f);
        }
    }
}

} // namespace
