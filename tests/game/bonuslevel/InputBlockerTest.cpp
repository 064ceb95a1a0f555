#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/hud/InputBlockerDuration.h"

#include <gtest/gtest.h>

namespace input_blocker_test {
namespace {

struct BlockerCase {
    bool incremental;
    // Frames at 60 per second after which the blocker is gone.
    int goneAfter;
};

// Without the upgrades there is nothing to shield: the blocker goes at once. With them it
// holds the presses off for its duration.
TEST(InputBlockerDuration, HidesAtOnceWithoutUpgradesElseAfterItsDuration) {
    for (const BlockerCase row : {BlockerCase{false, 0}, BlockerCase{true, 30}}) {
        SCOPED_TRACE(row.incremental);
        game::RemoteConfigsLoader::ABTestRemoteConfig.Incremental = row.incremental;
        engine::World world;
        engine::GameObject* blocker = world.CreateGameObject("Blocker");
        blocker->SetActive(false);
        blocker->AddComponent<game::InputBlockerDuration>()->Duration = 0.5f;
        blocker->SetActive(true);
        if (row.goneAfter == 0) {
            EXPECT_FALSE(blocker->activeSelf());
            continue;
        }
        world.StepFixed(row.goneAfter - 2);
        EXPECT_TRUE(blocker->activeSelf()) << "gone before its duration";
        world.StepFixed(4);
        EXPECT_FALSE(blocker->activeSelf());
    }
    game::RemoteConfigsLoader::ABTestRemoteConfig = {};
}

} // namespace
} // namespace input_blocker_test
