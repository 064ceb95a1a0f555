/*
 * Sets up the loading scene as a row of separate objects, each carrying one component, and then
 * lays the loading screen and the consent overlay over them. The advert presenter is installed
 * first.
 */
#include "content/scenes/GameScenes.h"
#include "content/scenes/ProcessObjects.h"
#include "content/screens/LoadingScreen.h"
#include "content/street/HazardMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GeneralScript.h"
#include "game/core/LoadingController.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/sdk/AdvertOverlay.h"
#include "game/sdk/Kelvari.h"

#include <memory>

namespace content {

void BuildLoadingScene(engine::World& world) {
    // Adverts from here on are the full-screen overlay.
    game::Kelvari::SetAdvertPresenter(std::make_unique<game::AdvertOverlay>());
    // Kept in a variable because the loading screen below takes the controller by reference, so it
    // must exist by then.
    auto* controller =
        world.CreateGameObject("LoadingController")->AddComponent<game::LoadingController>();
    world.CreateGameObject("RemoteConfigs")->AddComponent<game::RemoteConfigsLoader>();
    auto* registry = world.CreateGameObject("GeneralScript")->AddComponent<game::GeneralScript>();
    registry->redButtonMat = street::ButtonRed();
    AddPerformanceManager(world);
    screens::BuildLoadingScreen(world, *controller);
    AddConsentOverlay(world);
}

} // namespace content
