/*
 * Builds two overlays: the countdown offers to revive or to skip the level, and the tap-tap text.
 * The two offers share one builder and one ReviveScript, and a panel index tells them apart in the
 * script's arrays and in the callbacks. Accepting goes to the current LevelScript, while declining
 * goes back to the ReviveScript.
 */
#include "content/screens/OfferScreens.h"

#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ReviveScript.h"
#include "game/finish/TapTapViewport.h"
#include "game/level/LevelScript.h"
#include "game/system/BackHandler.h"

#include <string>

namespace content::screens {
namespace {

// The panel value is an index into the fills, timer texts and both button arrays, so it has to be
// REVIVE or SKIP_LEVEL. It also chooses the object's name and the request that is sent.
void BuildCountdownPanel(const ScreenBuild& build, engine::Transform& overlay,
                         game::ReviveScript& offers, const int panel,
                         const std::string& offerLabel) {
    engine::RectTransform& root = AddFullPanel(overlay, panel == 0 ? "Revive" : "SkipLevel");
    AddBackdrop(root.transform(), DIM);
    engine::RectTransform& ring =
        AddPanel(root.transform(), "Ring", {CENTER, {0, 160}, {300, 300}});
    engine::Image& fill =
        AddShape(ring.transform(), "Fill", {CENTER, {0, 0}, {300, 300}}, GOLD, 150);
    // A corner value of 150 on a 300 wide square makes a disc, and the radial fill lets it be
    // shown in part, as a shrinking or growing sector.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Radial360;
    offers.fills[panel] = &fill;
    // Centred on the same point as the ring and added after it, so the number is drawn over the
    // disc. It stays empty until a text is set.
    offers.timerTexts[panel] =
        &AddLabel(root.transform(), "Timer", "", {CENTER, {0, 160}, {300, 300}}, 140);
    engine::Button& accept = AddButton(root.transform(), "Offer", offerLabel,
                                       {CENTER, {0, -120}, {460, 130}}, GREEN, GREEN_LIP);
    // The level is looked up at the moment of the tap, so the canvas can be built before a level
    // exists; with none, the tap does nothing. The index is captured by value because the
    // parameter is gone by then.
    accept.onClick.Subscribe([panel] {
        if (game::LevelScript::Instance == nullptr) {
            return;
        }
        if (panel == game::ReviveScript::REVIVE) {
            game::LevelScript::Instance->ReviveRequest();
        } else {
            game::LevelScript::Instance->SkipLevelRequest();
        }
    });
    build.Translate("failScreen", ButtonLabel(accept));
    offers.rvBtns[panel] = &accept.transform();
    engine::Button& decline = AddButton(root.transform(), "Decline", "NO, THANKS",
                                        {CENTER, {0, -280}, {300, 90}}, RED, RED_LIP);
    decline.onClick.Subscribe([&offers, panel] { offers.Decline(panel); });
    build.Translate("failScreen", ButtonLabel(decline));
    offers.skipBtns[panel] = &decline.transform();
    // Back declines this panel by the same call as its button, so both ways out end alike.
    game::BackHandler::Attach(root.gameObject(), [&offers, panel] { offers.Decline(panel); });
    // Hides this panel alone. The overlay above it, which carries the ReviveScript, is left
    // active.
    root.gameObject().SetActive(false);
}

} // namespace

void BuildReviveOverlay(const ScreenBuild& build) {
    engine::RectTransform& overlay = AddFullPanel(build.root, "ReviveOverlay");
    auto& offers = *overlay.gameObject().AddComponent<game::ReviveScript>();
    BuildCountdownPanel(build, overlay.transform(), offers, game::ReviveScript::REVIVE, "REVIVE");
    BuildCountdownPanel(build, overlay.transform(), offers, game::ReviveScript::SKIP_LEVEL,
                        "SKIP LEVEL");
}

void BuildTapTapOverlay(const ScreenBuild& build) {
    engine::RectTransform& overlay = AddFullPanel(build.root, "TapTap");
    overlay.gameObject().AddComponent<engine::CanvasGroup>();
    AddBackdrop(overlay.transform(), DARK_GLASS);
    engine::RectTransform& scaler =
        AddPanel(overlay.transform(), "Scaler", {CENTER, {0, 0}, {700, 200}});
    engine::Text& text =
        AddLabel(scaler.transform(), "Text", "", {CENTER, {0, 0}, {700, 200}}, 110, GOLD);
    auto& viewport = *overlay.gameObject().AddComponent<game::TapTapViewport>();
    viewport.m_TapText = &text;
    // The script gets the text and its parent separately, so the size can be changed on the parent
    // without touching the label's own transform.
    viewport.m_TextScaler = &scaler.transform();
}

} // namespace content::screens
