/*
 * Checks how frame time turns into physics steps of 1/50 s and that a simulation repeats exactly.
 * The first test reads the number of steps from the distance a weightless body glides; the second
 * plays one scene twice in separate worlds and compares where the balls end up.
 */
#include "PhysicsTestWorld.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

using physics_test::PhysicsTestWorld;

// A body gliding at 1 unit a second shows how much simulated time the frames produced.
TEST(FixedStep, FramesRunAsManyFixedStepsAsTheirGameTimeHolds) {
    const struct {
        const char* situation;
        float frameTime;
        int frames;
        float timeScale;
        float expectedTravel;
    } cases[] = {
        {"a second at 60 frames a second: 50 steps", 1.0f / 60.0f, 60, 1.0f, 1.0f},
        {"slow motion at half speed", 1.0f / 60.0f, 60, 0.5f, 0.5f},
        {"paused", 1.0f / 60.0f, 60, 0.0f, 0.0f},
        {"one long frame is capped at five steps", 1.0f, 1, 1.0f, 0.1f},
    };
    for (const auto& [situation, frameTime, frames, timeScale, expectedTravel] : cases) {
        SCOPED_TRACE(situation);
        PhysicsTestWorld scene;
        engine::Physics::SetGravity({0, 0, 0});
        engine::Rigidbody* glider = scene.DynamicBall({0, 0, 0});
        glider->SetVelocity({0, 0, 1});
        engine::Time::SetTimeScale(timeScale);
        for (int i = 0; i < frames; ++i) {
            scene.world.Step(frameTime);
        }
        // The time scale is static and outlives the scene, so it goes back to 1 before the next
        // case or test.
        engine::Time::SetTimeScale(1.0f);
        // One step moves the glider 0.02, so this tolerance catches a single step too many or too
        // few; the capped frame gives 5 * 0.02 = 0.1.
        EXPECT_NEAR(glider->transform().position().z, expectedTravel, 1e-3f);
    }
}

TEST(FixedStep, TheSameScenePlaysOutTheSameEveryRun) {
    const auto run = [] {
        PhysicsTestWorld scene;
        scene.StaticBox({0, -0.5f, 0}, {20, 1, 20});
        std::vector<engine::Rigidbody*> pile;
        for (int i = 0; i < 20; ++i) {
            const float f = static_cast<float>(i);
            // The balls are 0.8 across and start 0.8 apart in height. The sideways shifts make the
            // column topple, and being computed from the index they are the same in both runs.
            pile.push_back(
                scene.DynamicBall({0.3f * std::sin(f), 1.0f + f * 0.8f, 0.3f * std::cos(f)}, 0.4f));
        }
        scene.Steps(120);
        std::vector<glm::vec3> rest;
        for (const engine::Rigidbody* body : pile) {
            rest.push_back(body->transform().position());
        }
        return rest;
    };
    const std::vector<glm::vec3> first = run();
    // Compared without a tolerance: a difference in the last bit of one coordinate fails.
    EXPECT_EQ(first, run());
    // The pile spread out on the floor instead of staying a column.
    float highest = 0.0f;
    for (const glm::vec3& at : first) {
        highest = std::max(highest, at.y);
    }
    // The top ball of a standing column would have its centre at 0.4 + 19 * 0.8 = 15.6.
    EXPECT_LT(highest, 6.0f);
}

} // namespace
