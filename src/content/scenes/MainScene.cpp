/*
 * Builds the world of one level attempt from the builders of the other areas. Plain objects and
 * services come first, then the level and camera, then the canvases. The canvas builder returns
 * the CanvasScript, which the reward layer needs to find its place among the screens.
 */
#include "content/economy/EconomyObjects.h"
#include "content/feedback/FeedbackObjects.h"
#include "content/level/LevelObjects.h"
#include "content/meta/MetaObjects.h"
#include "content/player/CameraObjects.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/ProcessObjects.h"
#include "content/screens/MainCanvas.h"
#include "content/shop/ShopScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/feedback/LocalizationScript.h"

namespace content {

namespace {

constexpr int RAGDOLL_SOLVER_ITERATIONS = 4;

// The rising reward texts go over the in-game screen but under the panels that cover it all.
void AddRewardTextLayer(game::CanvasScript& flow) {
    // Looks for the Canvas on the script's own object; without one there is no reward layer and
    // the panels keep their order.
    auto* canvas = flow.GetComponent<engine::Canvas>();
    if (canvas == nullptr) {
        return;
    }
    feedback::BuildPlusPointLayer(*canvas);
    // Later siblings draw on top, so moving these two to the end lifts them over the new layer.
    // The connection popup moves last and ends up above the settings.
    if (flow.Settings) {
        flow.Settings->SetAsLastSibling();
    }
    if (flow.noConnectionPopup) {
        flow.noConnectionPopup->transform().SetAsLastSibling();
    }
}

} // namespace

void BuildMainScene(engine::World& world) {
    // Limp bodies hold together at 4 solver passes, and a street of ragdolls needs the saving.
    engine::Physics::SetSolverIterations(RAGDOLL_SOLVER_ITERATIONS);
    AddPerformanceManager(world);
    engine::GameObject* manager = world.CreateGameObject("GameManager");
    manager->AddComponent<engine::NavMeshSurface>();
    manager->AddComponent<game::GCM>();
    // Created ahead of the canvas, whose builder takes it as an argument.
    auto* localization =
        world.CreateGameObject("Localization")->AddComponent<game::LocalizationScript>();
    feedback::BuildFX(world);
    economy::AddEconomyObjects(world);
    meta::AddMetaObjects(world);
    AddLevelObjects(world);
    AddCameraObjects(world);
    game::CanvasScript& flow = screens::BuildMainCanvas(world, localization);
    AddRewardTextLayer(flow);
    shop::BuildShopScreen(world);
    AddConsentOverlay(world);
}

} // namespace content
