/*
 * Creates the main canvas with its CanvasScript and runs the screen builders on it one after
 * another. A ScreenBuild carries the root transform, the script and the optional localization to
 * them, and the builders leave their objects in the script's fields, where later builders can find
 * them. The order of calls therefore sets both what is drawn on top and what is already available.
 */
#include "content/screens/MainCanvas.h"

#include "content/meta/MetaScreens.h"
#include "content/screens/FreezeOffer.h"
#include "content/screens/MenuOverlay.h"
#include "content/screens/OfferScreens.h"
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "content/screens/SystemScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/core/CanvasScript.h"
#include "game/feedback/LocalizationScript.h"

namespace content::screens {

// Without a localization this does nothing, and the label keeps the text it was built with.
// Builders can thus call it without a test of their own.
void ScreenBuild::Translate(const std::string_view group, engine::Text& label) const {
    if (localization != nullptr) {
        localization->Add(group, label);
    }
}

game::CanvasScript& BuildMainCanvas(engine::World& world, game::LocalizationScript* localization) {
    engine::EnsureEventSystem(world);
    engine::Canvas& canvas = engine::CreateCanvas(world, "Canvas");
    auto& flow = *canvas.gameObject().AddComponent<game::CanvasScript>();
    const ScreenBuild build{canvas.transform(), flow, localization};
    // Drawn in this order: the screens, the coin bar over them, then the panels that cover all.
    BuildMenuScreen(build);
    // This and the menu screen must come before BuildMenuOverlay, which places its pieces on
    // flow.Menu and flow.InGame and silently leaves out those whose panel is null.
    BuildInGameScreen(build);
    meta::BuildKeyCounter(build);
    BuildFreezeOffer(build);
    BuildMenuOverlay(build);
    BuildCompleteScreen(build);
    BuildFailScreen(build);
    BuildReviveOverlay(build);
    BuildTapTapOverlay(build);
    meta::BuildLeaderboard(build);
    BuildProgressRewardPanel(build);
    meta::BuildChestRoom(build);
    BuildOfflinePopup(build);
    BuildTopBar(build);
    BuildRewardLayer(build);
    BuildSettingsPanel(build);
    BuildNoInternetPopup(build);
    BuildPausePanel(build);
    BuildQuitPrompt(build);
    BuildBackKey(build);
    return flow;
}

} // namespace content::screens
