#include "ScreensFixture.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"

#include <cmath>

namespace screens_test {
namespace {

constexpr glm::vec2 EMPTY_SCREEN{270.0f, 700.0f};
constexpr int FRAMES_PER_SECOND = 60;

// A whole level at index 0 with nobody slapped, so nobody chases: the runner stays on the street
// and reaches the finish in the time a level is meant to last.
TEST_F(ScreensTest, AnUntouchedRunReachesTheFinishOnTheStreet) {
    LoadMainScene(0);
    ASSERT_NE(game::LevelScript::Instance, nullptr);
    ASSERT_NE(game::PlayerScript::Instance, nullptr);
    game::PlayerScript::Instance->hooks.slapScan = {};
    StopTheSaws();
    const float finishZ = game::LevelScript::Instance->finishZ;
    const float halfWidth = game::LevelScript::Instance->width * 0.5f;
    ASSERT_GT(finishZ, 100.0f);

    Tap(EMPTY_SCREEN);
    ASSERT_TRUE(game::GCM::Playing);

    float widestX = 0.0f;
    int frames = 0;
    const int limit = 90 * FRAMES_PER_SECOND;
    while (frames < limit && game::PlayerScript::Instance != nullptr &&
           game::PlayerScript::t->position().z < finishZ) {
        world.StepFixed();
        ++frames;
        if (game::PlayerScript::Instance != nullptr) {
            widestX = std::max(widestX, std::abs(game::PlayerScript::t->position().x));
        }
    }
    ASSERT_NE(game::PlayerScript::Instance, nullptr);
    EXPECT_GE(game::PlayerScript::t->position().z, finishZ);
    const float seconds = static_cast<float>(frames) / FRAMES_PER_SECOND;
    EXPECT_GT(seconds, 15.0f);
    EXPECT_LT(seconds, 60.0f);
    EXPECT_LE(widestX, halfWidth);
}

} // namespace
} // namespace screens_test
