/*
 * Checks the follow camera against a player that is moved by hand. SetUp spawns the player and
 * camera through the shared fixture and then switches Playing off, so a test sets a position or
 * flag, steps enough frames for the damping to die out and compares the camera's place with plain
 * arithmetic. The tablet ratio is checked apart, through a static function that needs no world.
 */
#include "PlayerRunFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace {

using player_test::PlayerRunFixture;

class CameraFollow : public PlayerRunFixture {
protected:
    void SetUp() override {
        PlayerRunFixture::SetUp();
        // Read after the base SetUp, which adds the camera objects to the world and steps the
        // first frame.
        camera = game::CamScript::Instance;
        ASSERT_NE(camera, nullptr);
        // The player stands still so the damped follow settles exactly.
        game::GCM::Playing = false;
    }

    glm::vec3 CameraPosition() const { return camera->transform().position(); }

    game::CamScript* camera = nullptr;
};

TEST_F(CameraFollow, KeepsTheScenesOffsetAndFollowsTheModel) {
    EXPECT_EQ(camera->target.Get(), player->main.Get());
    EXPECT_NEAR(camera->offset.x, 0.0f, 1e-5f);
    EXPECT_NEAR(camera->offset.y, content::player::CAMERA_OFFSET.y, 1e-4f);
    EXPECT_NEAR(camera->offset.z, content::player::CAMERA_OFFSET.z, 1e-3f);
    EXPECT_FLOAT_EQ(camera->lerp, 0.15f);
    EXPECT_TRUE(camera->NewControl);
}

TEST_F(CameraFollow, TakesTwoThirdsOfTheSidewaysMoveAndAllOfTheForwardOne) {
    player->transform().SetPosition({3.0f, 0.0f, 20.0f});
    Frames(120);
    const glm::vec3 position = CameraPosition();
    // Two thirds of the player's 3 units sideways is 2, while z takes the full 20 plus the offset.
    EXPECT_NEAR(position.x, 2.0f, 1e-3f);
    EXPECT_NEAR(position.z, 20.0f + camera->offset.z, 1e-3f);
    EXPECT_NEAR(position.y, camera->offset.y, 1e-3f);
}

TEST_F(CameraFollow, FinishSwingsToTheRaisedSideView) {
    player->transform().SetPosition({3.0f, 0.0f, 20.0f});
    camera->normalAngle = false;
    Frames(240);
    const glm::vec3 offset = camera->offset;
    EXPECT_NEAR(offset.x, 4.5f, 1e-2f);
    EXPECT_NEAR(offset.y, 7.0f, 1e-2f);
    EXPECT_NEAR(offset.z, -10.0f, 1e-2f);
    // The side view follows the whole sideways position, not two thirds of it.
    EXPECT_NEAR(CameraPosition().x, 3.0f + 4.5f, 0.05f);
    // A quaternion and its negative are the same rotation, so the dot product's sign is dropped
    // before the comparison with 1.
    const glm::quat expected = engine::EulerToQuat(camera->bonusEuler);
    EXPECT_GT(std::abs(glm::dot(camera->transform().rotation(), expected)), 0.9999f);
}

TEST_F(CameraFollow, FirstFrameSetsTheShortViewAndFog) {
    // The fixture has already stepped the first frame, so nothing is stepped here. Fog is complete
    // at 80, just before the far plane at 81, and the background has the fog's colour, so the
    // cut-off does not show.
    const auto* lens = camera->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(lens->farClipPlane, 81.0f);
    EXPECT_TRUE(engine::RenderSettings::fog);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance, 50.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 80.0f);
    EXPECT_EQ(lens->backgroundColor, engine::RenderSettings::fogColor);
}

TEST_F(CameraFollow, ATabletScreenUsesItsOwnOffsetAndPitch) {
    engine::Screen::SetSize(1024, 1280);
    // The fixture started the camera on a 540 by 960 screen, so the new size has to be applied by
    // hand. The position is checked without stepping a frame: Configure places the camera at once
    // instead of easing it there.
    camera->Configure();
    EXPECT_TRUE(camera->adSize);
    EXPECT_EQ(camera->offset, camera->adSizeOffset);
    EXPECT_NEAR(camera->transform().localEulerAngles().x, camera->adSizeXAngle, 1e-3f);
    EXPECT_NEAR(CameraPosition().z, player->transform().position().z + camera->adSizeOffset.z,
                1e-4f);
}

struct ScreenCase {
    int width;
    int height;
    bool tablet;
};

// 1024 / 1280 and 800 / 1000 are both 0.8, and one pixel more in height already fails. The order
// counts, so 1280 by 1024 is no tablet, and an empty 0 by 0 screen must give false too.
TEST(CamScriptScreen, OnlyAnExactFiveByFourRatioIsATablet) {
    const ScreenCase cases[] = {
        {1024, 1280, true},  {800, 1000, true},   {1024, 1281, false},
        {1080, 1920, false}, {1280, 1024, false}, {0, 0, false},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(game::CamScript::IsTabletScreen(c.width, c.height), c.tablet);
    }
}

} // namespace
