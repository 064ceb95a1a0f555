#include "ScreensFixture.h"
#include "game/player/PlayerScript.h"
#include "support/LogCapture.h"

#include <stdexcept>

namespace screens_test {
namespace {

constexpr glm::vec2 EMPTY_SCREEN{270.0f, 700.0f};

// A behaviour with a fault in it, such as a new feature might bring.
struct BrokenGadget : engine::Component {
    void Update() override {
        ++updates;
        throw std::out_of_range("gadget index 7 of 3");
    }
    int updates = 0;
};

// The runner keeps running when one component of the level throws every frame.
TEST_F(ScreensTest, AThrowingComponentInTheMainSceneLeavesTheRunGoing) {
    LoadMainScene(0);
    ASSERT_NE(game::PlayerScript::Instance, nullptr);
    game::PlayerScript::Instance->hooks.slapScan = {};
    const testing_support::LogCapture capture;
    auto* gadget = game::PlayerScript::Instance->gameObject().AddComponent<BrokenGadget>();
    Tap(EMPTY_SCREEN);
    ASSERT_TRUE(game::GCM::Playing);
    const float startZ = game::PlayerScript::t->position().z;

    world.StepFixed(60);

    ASSERT_NE(game::PlayerScript::Instance, nullptr);
    EXPECT_GT(game::PlayerScript::t->position().z, startZ + 1.0f) << "the runner moved on";
    EXPECT_TRUE(game::GCM::Playing);
    EXPECT_FALSE(gadget->enabled());
    EXPECT_EQ(gadget->updates, 1);
    EXPECT_NE(capture.LineWith({"error", "Update", "BrokenGadget", "gadget index 7 of 3"}), "");
}

} // namespace
} // namespace screens_test
