/*
 * Builds the start menu: the settings button, the level title, the zone bar, the pulsing start
 * hint, the upgrade and shop buttons and the two level-switch buttons. Taps are passed on to the
 * CanvasScript, which also receives the panel, the title and the switch buttons. BuildMenuScreen
 * has to run before BuildMenuOverlay, which hangs the gang-mode button on the panel stored in
 * flow.Menu.
 */
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "content/shop/ShopScreen.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasScript.h"
#include "game/hud/TextReminderScript.h"
#include "game/hud/XDragInstruct.h"

namespace content::screens {

namespace {

constexpr float TAP_HINT_PULSE = 1.12f;
constexpr float TAP_HINT_SECONDS = 0.55f;
constexpr float DRAG_HINT_SWING = 160.0f;

// Three effects are layered here: the finger has its own sideways swing, the label its own
// reminder script, and the hint that holds both pulses as a whole.
void AddTapHint(const ScreenBuild& build, engine::Transform& menu) {
    engine::RectTransform& hint =
        AddPanel(menu, "TapHint", {BOTTOM, {0.0f, 600.0f}, {900.0f, 260.0f}});
    engine::Image& finger =
        AddEmoji(hint.transform(), "Finger", "👆", {TOP, {0.0f, -60.0f}, {130.0f, 130.0f}});
    // The finger swings: the run is steered by dragging sideways.
    auto* const swing = finger.gameObject().AddComponent<game::XDragInstruct>();
    // The limits mirror each other, so the swing spans 320 units, from -160 to 160, well inside
    // the 900 wide hint.
    swing->left = -DRAG_HINT_SWING;
    swing->right = DRAG_HINT_SWING;
    engine::Text& label = AddLabel(hint.transform(), "Label", "TAP TO START",
                                   {BOTTOM, {0.0f, 50.0f}, {900.0f, 110.0f}}, 88.0f, WHITE);
    build.Translate("ingameScreen", label);
    label.gameObject().AddComponent<game::TextReminderScript>();
    // Scaling the parent makes finger and text grow together: at 1.12 the 900 wide hint measures
    // 1008. One way takes 0.55 seconds, and the yoyo repeats without end.
    engine::Tween::Scale(hint.transform(), TAP_HINT_PULSE, TAP_HINT_SECONDS)
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo);
}

void AddDeveloperButtons(const ScreenBuild& build, engine::Transform& menu) {
    game::CanvasScript& flow = build.canvas;
    engine::Button& previous =
        AddButton(menu, "PrevLevel", "◀ PREV", {BOTTOM, {-330.0f, 800.0f}, {300.0f, 110.0f}},
                  PURPLE, PURPLE_LIP);
    previous.onClick.Subscribe([&flow] { flow.Prev(); });
    engine::Button& next =
        AddButton(menu, "NextLevel", "NEXT ▶", {BOTTOM, {330.0f, 800.0f}, {300.0f, 110.0f}}, PURPLE,
                  PURPLE_LIP);
    next.onClick.Subscribe([&flow] { flow.Next(); });
    // Both objects are handed over as one list, so they can be switched together. Assigning
    // replaces whatever the list held before.
    flow.debugButtons = {&previous.gameObject(), &next.gameObject()};
}

} // namespace

void BuildMenuScreen(const ScreenBuild& build) {
    game::CanvasScript& flow = build.canvas;
    engine::RectTransform& menu = AddFullPanel(build.root, "Menu");
    // Stored before the children are added, and needed later by BuildMenuOverlay as the parent of
    // the gang-mode button.
    flow.Menu = &menu.gameObject();

    engine::Button& settings =
        AddIconButton(menu.transform(), "SettingsButton", "⚙️",
                      {TOP_LEFT, {110.0f, -120.0f}, {130.0f, 130.0f}}, ORANGE, ORANGE_LIP);
    // The settings panel is built after this screen, which is fine because the call is made at the
    // tap, not while building.
    settings.onClick.Subscribe([&flow] { flow.OpenSettings(true); });

    engine::Text& level = AddLabel(menu.transform(), "LevelTitle", "Level 1",
                                   {TOP, {0.0f, -330.0f}, {1000.0f, 170.0f}}, 140.0f, WHITE);
    flow.levelTexts.emplace_back(&level);
    BuildZoneBar(menu.transform());
    AddTapHint(build, menu.transform());
    BuildUpgradeButtons(build, menu.transform());
    shop::BuildShopButton(build, menu.transform());
    AddDeveloperButtons(build, menu.transform());
}

} // namespace content::screens
