/*
 * Steps the world through scene loads and checks when the main scene opens, how the loading bar
 * fills on the way, and that the long-lived objects survive a load without being doubled.
 */
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GeneralScript.h"
#include "game/core/LoadingScreenView.h"

#include <optional>

namespace screens_test {
namespace {

TEST_F(ScreensTest, LoadingSceneOpensTheMainSceneOnceTheSdkIsReadyAndASecondHasPassed) {
    // The 0.2 s delay is well under a second, so the minimum wait decides the moment of loading.
    StartSdk(0.2f);
    engine::SceneManager::LoadScene(content::LOADING_SCENE);
    world.StepFixed();
    const auto* view = world.FindObjectOfType<game::LoadingScreenView>();
    ASSERT_NE(view, nullptr);
    const float started = engine::Time::time();
    std::vector<float> barShown;
    std::optional<float> loadedAfter;
    for (int frame = 0; frame < 180 && !loadedAfter; ++frame) {
        // Looked up anew each frame, because the view goes away with its scene once the main scene
        // loads.
        if (const game::LoadingScreenView* live =
                world.FindObjectOfType<game::LoadingScreenView>()) {
            barShown.push_back(live->_loadingBar->fillAmount());
        }
        world.StepFixed();
        if (world.activeSceneName() == content::MAIN_SCENE) {
            loadedAfter = engine::Time::time() - started;
        }
    }
    ASSERT_TRUE(loadedAfter.has_value());
    EXPECT_GE(*loadedAfter, 1.0f);
    EXPECT_LT(*loadedAfter, 1.2f);
    ASSERT_GE(barShown.size(), 30u);
    // The middle sample falls about half a second in, halfway through the wait, where the bar is
    // expected to be about a quarter full.
    EXPECT_NEAR(barShown[barShown.size() / 2], 0.25f, 0.06f) << "the bar climbs while it waits";
    world.StepFixed();
    EXPECT_NE(game::CanvasScript::Instance, nullptr);
    EXPECT_NE(game::GeneralScript::Instance, nullptr) << "the registry outlives the load";
    EXPECT_NE(game::PerformanceManager::Instance, nullptr);
    EXPECT_TRUE(game::GamePhase::Menu());
}

TEST_F(ScreensTest, LaterQualityControllersRemoveThemselves) {
    game::CanvasScript& flow = LoadMainScene(0);
    game::PerformanceManager* first = game::PerformanceManager::Instance;
    ASSERT_NE(first, nullptr);
    // The reloaded scene brings another controller; the first one must stay the instance and the
    // only one left.
    flow.Reload();
    world.StepFixed(3);
    EXPECT_EQ(game::PerformanceManager::Instance, first);
    EXPECT_EQ(world.FindObjectsOfType<game::PerformanceManager>().size(), 1u);
}

} // namespace
} // namespace screens_test
