/*
 * Gathers the registration of physics layers, templates and scenes behind one call, so that
 * startup need not know the separate content areas. Nothing is discovered by itself: a new group
 * of templates or scenes joins by having its register function called in this list.
 */
#include "content/ContentRegistry.h"

#include "content/PhysicsLayers.h"
#include "content/bonus/BonusTemplates.h"
#include "content/demo/DemoScene.h"
#include "content/economy/EconomyAssets.h"
#include "content/environment/EnvironmentObjects.h"
#include "content/economy/EconomyTemplates.h"
#include "content/fxdemo/FxDemoScene.h"
#include "content/gallery/GalleryScene.h"
#include "content/gang/GangTemplates.h"
#include "content/meta/MetaTemplates.h"
#include "content/player/BoxTemplate.h"
#include "content/player/PlayerScene.h"
#include "content/player/PlayerTemplate.h"
#include "content/scenes/GameScenes.h"
#include "content/shop/ShopTemplates.h"
#include "content/street/HazardTemplates.h"
#include "content/street/StreetTemplates.h"
#include "content/uidemo/UiDemoScene.h"

namespace content {

void RegisterContent() {
    // Unlike the calls after it, this one changes global physics state: it names the ragdoll layer
    // and switches off its collisions with the "NoPlayerCollision" layer.
    RegisterPhysicsLayers();
    demo::RegisterDemoScene();
    fxdemo::RegisterFxDemoScene();
    gallery::RegisterGalleryScene();
    player::RegisterPlayerTemplate();
    player::RegisterPlayerScene();
    street::RegisterStreetTemplates();
    street::RegisterHazardTemplates();
    player::RegisterBoxTemplate();
    environment::RegisterEnvironmentTemplates();
    economy::RegisterEconomyTemplates();
    shop::RegisterShopTemplates();
    meta::RegisterMetaTemplates();
    bonus::RegisterBonusTemplates();
    gang::RegisterGangTemplates();
    RegisterGameScenes();
    uidemo::RegisterUiDemoScene();
}

} // namespace content
