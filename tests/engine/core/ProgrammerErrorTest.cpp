/*
 * Checks what misuse of World leads to. Death tests run each faulty call in a child process and
 * match its message there, while the release branch checks that the same mistake is only logged
 * and the world stays usable.
 */
#include "engine/core/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

class ProgrammerErrorDeathTest : public ::testing::Test {
protected:
    // This style starts the child by running the test binary again, which holds up better than a
    // bare fork once threads exist.
    ProgrammerErrorDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ProgrammerErrorDeathTest, CurrentWithNoWorldStopsTheProgramInEveryBuild) {
    ASSERT_FALSE(engine::World::HasCurrent());
    EXPECT_DEATH(engine::World::Current(), "World::Current\\(\\) with no World");
}

TEST_F(ProgrammerErrorDeathTest, AnUnmatchedEndBuildStopsADebugBuildAndIsLoggedInRelease) {
    engine::World world;
    const testing_support::LogCapture capture;
    EXPECT_DEBUG_DEATH(world.EndBuild(), "EndBuild without a matching BeginBuild");
#ifdef NDEBUG
    EXPECT_NE(capture.LineWith({"error", "EndBuild without a matching BeginBuild"}), "");
    // The world goes on building as before.
    world.BeginBuild();
    engine::GameObject* made = world.CreateGameObject("made");
    world.EndBuild();
    EXPECT_EQ(world.Find("made"), made);
#endif
}

TEST_F(ProgrammerErrorDeathTest, WorldsOutOfOrderStopADebugBuild) {
    const auto outOfOrder = [] {
        std::optional<engine::World> first;
        first.emplace();
        const engine::World second;
        first.reset();
        // Reached where the reset does not abort: with NDEBUG the macro below runs this lambda in
        // the test's own process.
        EXPECT_EQ(&engine::World::Current(), &second);
    };
    EXPECT_DEBUG_DEATH(outOfOrder(), "a World destroyed while a later World still exists");
    EXPECT_FALSE(engine::World::HasCurrent()) << "no world is left current once both are gone";
}

} // namespace
