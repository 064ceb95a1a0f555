#pragma once

#include "ScreensFixture.h"
#include "engine/random/Random.h"
#include "game/player/PlayerScript.h"

namespace screens_test {

// The game as the program opens it: the shipped remote flags, the loading scene, then the main
// scene it loads, the level it builds and a tap that starts the run.
class LiveLevel : public ScreensTest {
protected:
    static constexpr glm::vec2 EMPTY_SCREEN{270.0f, 700.0f};
    static constexpr int FRAMES_PER_SECOND = 60;

    // Through the loading scene into the main scene at `level`; returns once its menu shows.
    void OpenFromLoadingScene(const int level, const unsigned seed = 11) {
        engine::Random::InitState(seed);
        game::GCM::SetCl(level);
        StartSdk();
        engine::SceneManager::LoadScene(content::LOADING_SCENE);
        for (int frame = 0; frame < 5 * FRAMES_PER_SECOND; ++frame) {
            world.StepFixed();
            if (world.activeSceneName() == content::MAIN_SCENE) {
                break;
            }
        }
        ASSERT_EQ(world.activeSceneName(), content::MAIN_SCENE);
        // The first frame builds the level; the navigation mesh follows four frames later.
        world.StepFixed(6);
        ASSERT_NE(game::PlayerScript::Instance, nullptr);
        ASSERT_TRUE(game::GamePhase::Menu());
    }

    void StartRun() {
        Tap(EMPTY_SCREEN);
        world.StepFixed();
        ASSERT_TRUE(game::GCM::Playing);
    }
};

} // namespace screens_test
