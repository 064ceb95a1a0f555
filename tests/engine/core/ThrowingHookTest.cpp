/*
 * Checks that an exception thrown by a component's hook disables that component and nothing else.
 * Each case places a thrower between two probes on one object, adds a third probe on another
 * object, and drives frames and pause messages through the world. The shared log then shows that
 * the neighbours missed no call, that the thrower heard nothing further except OnDisable where it
 * is due, and that the error was reported.
 */
#include "Probe.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using core_test::Only;
using core_test::Probe;
using Log = std::vector<std::string>;

// Throws from the one hook it is told, and notes every hook it enters.
struct Thrower : engine::Component {
    Thrower(Log& log, std::string failingHook) : log(log), failingHook(std::move(failingHook)) {}

    void Awake() override { Enter("Awake"); }
    void OnEnable() override { Enter("OnEnable"); }
    void Start() override { Enter("Start"); }
    void Update() override { Enter("Update"); }
    void LateUpdate() override { Enter("LateUpdate"); }
    // Only notes the call and never throws, as it runs in response to the failure under test.
    void OnDisable() override { log.push_back("thrower.OnDisable"); }
    void OnApplicationPause(bool) override { Enter("OnApplicationPause"); }

    void Enter(const std::string& hook) {
        // Noted before the throw, so the failing call itself is counted.
        log.push_back("thrower." + hook);
        if (hook == failingHook) {
            throw std::runtime_error("lamp post fell over");
        }
    }

    Log& log;
    std::string failingHook;
};

// The log without the thrower's own entries.
Log OthersOnly(const Log& log) {
    Log others;
    std::copy_if(log.begin(), log.end(), std::back_inserter(others),
                 [](const std::string& entry) { return !entry.starts_with("thrower."); });
    return others;
}

struct ThrowCase {
    const char* hook;
    // OnDisable lets the component let go of what it took in OnEnable; before that it has none.
    bool hearsOnDisable;
};

class ThrowingHookTest : public ::testing::TestWithParam<ThrowCase> {
protected:
    Log log; // outlives the world, whose tear-down still logs
    engine::World world;
};

TEST_P(ThrowingHookTest, DisablesTheThrowerAndTheFrameGoesOn) {
    const ThrowCase& thrown = GetParam();
    const testing_support::LogCapture capture;
    engine::GameObject* lamp = world.CreateGameObject("Lamp");
    // Probes on both sides of the thrower would reveal a failure that skips earlier or later
    // components, and the one on "Bench" a failure that skips later objects.
    const Probe* before = lamp->AddComponent<Probe>(log, "before");
    const Thrower* thrower = lamp->AddComponent<Thrower>(log, thrown.hook);
    const Probe* after = lamp->AddComponent<Probe>(log, "after");
    world.CreateGameObject("Bench")->AddComponent<Probe>(log, "bench");

    world.StepFixed(1);
    // Two messages are sent so that the pause case has a second call which the disabled thrower
    // must not receive.
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    world.StepFixed(2);

    EXPECT_FALSE(thrower->enabled());
    EXPECT_TRUE(before->enabled());
    EXPECT_TRUE(after->enabled());
    // Three frames are stepped in all, 1 + 2, and the probes run in the order they were added.
    const Log everyFrame{"before.Update", "after.Update", "bench.Update",
                         "before.Update", "after.Update", "bench.Update",
                         "before.Update", "after.Update", "bench.Update"};
    EXPECT_EQ(Only(OthersOnly(log), "Update"), everyFrame);
    Log everyLateFrame = everyFrame;
    for (std::string& entry : everyLateFrame) {
        // The order is the same for both hooks, so "before.Update" simply becomes
        // "before.LateUpdate"; 6 is the length of the word replaced.
        entry.replace(entry.find("Update"), 6, "LateUpdate");
    }
    EXPECT_EQ(Only(OthersOnly(log), "LateUpdate"), everyLateFrame);

    const Log entered = Only(log, thrown.hook);
    // Exactly one: zero would mean that the hook never ran, two that it was called again after
    // failing.
    EXPECT_EQ(std::count(entered.begin(), entered.end(), std::string("thrower.") + thrown.hook), 1)
        << "a disabled component gets no further calls";
    // Zero is expected only for Awake, which fails before OnEnable has run.
    EXPECT_EQ(std::count(log.begin(), log.end(), "thrower.OnDisable"),
              thrown.hearsOnDisable ? 1 : 0);
    EXPECT_NE(capture.LineWith({"error", thrown.hook, "Thrower", "'Lamp'", "lamp post fell over"}),
              "")
        << "the log names the hook, the component's type and the object";
}

INSTANTIATE_TEST_SUITE_P(EveryFrameHook, ThrowingHookTest,
                         ::testing::Values(ThrowCase{"Awake", false}, ThrowCase{"OnEnable", true},
                                           ThrowCase{"Start", true}, ThrowCase{"Update", true},
                                           ThrowCase{"LateUpdate", true},
                                           ThrowCase{"OnApplicationPause", true}),
                         [](const auto& info) { return std::string(info.param.hook); });

} // namespace
