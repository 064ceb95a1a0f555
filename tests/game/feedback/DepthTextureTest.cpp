/*
 * Checks that DepthTexture asks for a depth texture on the camera it was given and on no other.
 * The camera is assigned after the component is added, and the script acts on it only once a frame
 * runs. A missing or destroyed camera must leave the script enabled and other cameras unchanged.
 */
#include "game/feedback/DepthTexture.h"

#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "game/feedback/FeedbackFixture.h"

namespace {

using feedback_test::FeedbackTest;

class DepthTextureScript : public FeedbackTest {
protected:
    engine::Camera& AddCamera(const char* name) {
        return *world.CreateGameObject(name)->AddComponent<engine::Camera>();
    }
    game::DepthTexture& AddScript() {
        return *world.CreateGameObject("Effects")->AddComponent<game::DepthTexture>();
    }
};

TEST_F(DepthTextureScript, ItsCameraAsksForDepthFromTheFirstFrameOn) {
    engine::Camera& camera = AddCamera("Eye");
    engine::Camera& other = AddCamera("Other");
    AddScript().cam = &camera;
    EXPECT_EQ(camera.depthTextureMode, engine::DepthTextureMode::None);
    Frames(1);
    EXPECT_EQ(camera.depthTextureMode, engine::DepthTextureMode::Depth);
    EXPECT_EQ(other.depthTextureMode, engine::DepthTextureMode::None)
        << "only the camera it was given";
}

TEST_F(DepthTextureScript, WithoutACameraItChangesNoCamera) {
    engine::Camera& bystander = AddCamera("Bystander");
    // Not even the main camera stands in for the missing one.
    bystander.gameObject().tag = "MainCamera";
    game::DepthTexture& script = AddScript();
    Frames(3);
    EXPECT_EQ(bystander.depthTextureMode, engine::DepthTextureMode::None);
    EXPECT_TRUE(script.isActiveAndEnabled());
}

TEST_F(DepthTextureScript, ACameraDestroyedBeforeItStartsIsHarmless) {
    engine::Camera& camera = AddCamera("Eye");
    engine::GameObject* holder = world.CreateGameObject("Effects");
    // Kept inactive so that the script does not start until its camera is gone.
    holder->SetActive(false);
    auto* script = holder->AddComponent<game::DepthTexture>();
    script->cam = &camera;
    engine::Destroy(&camera.gameObject());
    Frames(1);
    // The reference has to read as empty before the holder is switched on; otherwise the script
    // would start with a live camera and the case would go untested.
    ASSERT_FALSE(script->cam);
    holder->SetActive(true);
    Frames(2);
    EXPECT_TRUE(script->isActiveAndEnabled());
}

} // namespace
