/*
 * Checks when a run notices a lost connection and how it recovers. The tests set the device
 * offline before loading the scene, then PopupAfterRunStart taps to start the run and steps the
 * world until the popup shows or the time is up. The first level runs on undisturbed, while the
 * second freezes until the connection returns.
 */
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/device/NetworkReachability.h"

#include <optional>

namespace screens_test {
namespace {

constexpr glm::vec2 EMPTY_SCREEN{270.0f, 700.0f};

class Connection : public ScreensTest {
protected:
    // Starts from default options on each call, so any other device setting goes back to its
    // default too.
    void GoOffline(const bool offline) {
        engine::DeviceOptions options;
        options.offline = offline;
        engine::Device::Configure(options);
    }

    // Seconds from the run's start until the popup shows, if it does within `seconds`.
    std::optional<float> PopupAfterRunStart(game::CanvasScript& flow, const float seconds) {
        Tap(EMPTY_SCREEN);
        const float started = engine::Time::time();
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int frame = 0; frame < frames; ++frame) {
            // Looks before it steps, so a popup that is already up gives 0 seconds.
            if (flow.noConnectionPopup->activeSelf()) {
                return engine::Time::time() - started;
            }
            world.StepFixed();
        }
        return std::nullopt;
    }
};

TEST_F(Connection, FirstLevelNeverChecks) {
    GoOffline(true);
    game::CanvasScript& flow = LoadMainScene(0);
    EXPECT_EQ(PopupAfterRunStart(flow, 6.0f), std::nullopt);
    EXPECT_TRUE(game::GCM::Playing);
}

TEST_F(Connection, LostConnectionFreezesTheRunBehindThePopup) {
    GoOffline(true);
    game::CanvasScript& flow = LoadMainScene(1);
    const std::optional<float> shownAfter = PopupAfterRunStart(flow, 2.0f);
    ASSERT_TRUE(shownAfter.has_value());
    EXPECT_NEAR(*shownAfter, 0.3f, 0.05f);
    world.StepFixed(30);
    EXPECT_FALSE(game::GCM::Playing);
    EXPECT_TRUE(flow.noConnectionPopup->activeSelf()) << "nothing times out";

    // The retry button only spins; the popup waits for the connection itself.
    engine::Transform& retry = *flow.connectionRetryButton;
    Tap(CentreOf(Find("NoConnectionPopup/Card/Retry")));
    EXPECT_FALSE(retry.GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(retry.GetChild(1)->gameObject().activeSelf());
    // The spinner gives way to the button's idle face within these 130 frames, a little over two
    // seconds.
    world.StepFixed(130);
    EXPECT_TRUE(retry.GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(retry.GetChild(1)->gameObject().activeSelf());
    EXPECT_FALSE(flow.retryLoading);

    GoOffline(false);
    // Lifting the simulated outage is not enough, as the machine's real network counts too. The
    // skip stands here so that the offline half is still checked on a machine without one.
    if (!engine::MachineNetworkUp()) {
        GTEST_SKIP() << "this machine has no network, so the connection cannot come back";
    }
    world.StepFixed(2);
    EXPECT_TRUE(game::GCM::Playing);
    EXPECT_FALSE(flow.noConnectionPopup->activeSelf());
}

} // namespace
} // namespace screens_test
