#include "content/fxdemo/FxDemoScene.h"

#include "content/feedback/FeedbackObjects.h"
#include "content/fxdemo/FxDemoDirector.h"
#include "content/fxdemo/FxDemoStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/core/GCM.h"

namespace content::fxdemo {

namespace {

constexpr glm::vec4 CAPTION_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 CAPTION_OUTLINE{0.1f, 0.12f, 0.25f, 1.0f};

engine::Text& BuildCaption(engine::Canvas& canvas) {
    engine::RectTransform& rect = engine::CreateUiObject("Caption", canvas.transform());
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // The anchors stretch the box across the top edge, so the x size is relative to the parent:
    // -80 leaves 40 units free on each side. The y anchors coincide, so 160 is a plain height.
    // With the pivot at the top, the -140 below puts the box's upper edge 140 units under the
    // canvas top.
    rect.SetSizeDelta({-80.0f, 160.0f});
    rect.SetAnchoredPosition({0.0f, -140.0f});
    auto* caption = rect.gameObject().AddComponent<engine::Text>();
    caption->fontSize = 76.0f;
    caption->alignment = engine::TextAnchor::MiddleCenter;
    caption->color = CAPTION_COLOR;
    caption->outlineWidth = 6.0f;
    caption->outlineColor = CAPTION_OUTLINE;
    caption->bestFit = true;
    caption->SetText("Effects");
    return *caption;
}

void BuildFxDemo(engine::World& world) {
    // The feedback gates read the game manager's sound and haptics switches.
    world.CreateGameObject("GameManager")->AddComponent<game::GCM>();
    const FxDemoStage stage = BuildFxDemoStage(world);
    feedback::BuildFX(world);
    engine::Canvas& canvas = engine::CreateCanvas(world, "HUD");
    feedback::BuildPlusPointLayer(canvas);
    auto* director = world.CreateGameObject("Director")->AddComponent<FxDemoDirector>();
    director->player = stage.player;
    director->left = stage.left;
    director->middle = stage.middle;
    director->right = stage.right;
    director->caption = &BuildCaption(canvas);
}

} // namespace

void RegisterFxDemoScene() {
    engine::SceneManager::Register("fx-demo", BuildFxDemo);
}

} // namespace content::fxdemo
