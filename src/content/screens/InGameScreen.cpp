/*
 * Builds the panel shown during a run and hands its changing pieces to the shared CanvasScript:
 * the danger image, the health-bar layer, the level label and the fills of the two bars. The code
 * here sets starting values and does not update them later. BuildInGameScreen adds children from
 * back to front, so the danger image lies under the bars and the home button. It has to run before
 * BuildMenuOverlay, which reads the panel back from flow.InGame.
 */
#include "content/screens/DangerVignette.h"
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "content/screens/ShowOnEnable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasScript.h"
#include "game/hud/FingerPath.h"
#include "game/hud/TextReminderScript.h"

namespace content::screens {

namespace {

// The alpha of 0 keeps the vignette invisible at first even though its object is active; it shows
// once the alpha is raised on the image stored in dangerScreenAsset.
constexpr glm::vec4 DANGER{1.0f, 0.05f, 0.08f, 0.0f};
// New players are shown how to steer at the start of their first runs.
constexpr int STEER_HINT_LEVELS = 2;
constexpr float STEER_HINT_SECONDS = 3.5f;

void AddLevelProgress(const ScreenBuild& build, engine::Transform& panel) {
    engine::Text& level = AddLabel(panel, "LevelLabel", "Level 1",
                                   {TOP, {0.0f, -250.0f}, {600.0f, 80.0f}}, 64.0f, WHITE);
    // Appended, not assigned, because the menu screen puts its own level title in the same list.
    build.canvas.levelTexts.emplace_back(&level);
    engine::Image& fill =
        AddBar(panel, "LevelProgress", {TOP, {0.0f, -330.0f}, {640.0f, 52.0f}}, LIME, LIME_BOTTOM);
    build.canvas.fill = &fill;
    // The bar reaches 640 / 2 = 320 to the right of the middle, so a flag centred at 370 stands
    // just past its full end.
    AddEmoji(panel, "Finish", "🏁", {TOP, {370.0f, -330.0f}, {90.0f, 90.0f}});
}

void AddFeverGauge(const ScreenBuild& build, engine::Transform& panel) {
    engine::Image& fire =
        AddBar(panel, "FeverGauge", {TOP, {0.0f, -420.0f}, {420.0f, 40.0f}}, FIRE, FIRE_BOTTOM);
    build.canvas.fireFill = &fire;
    AddEmoji(panel, "Fire", "🔥", {TOP, {-250.0f, -410.0f}, {80.0f, 80.0f}});
}

} // namespace

void AddSteerHint(const ScreenBuild& build, engine::Transform& panel) {
    engine::RectTransform& hint =
        AddPanel(panel, "SteerHint", {BOTTOM, {0.0f, 520.0f}, {900.0f, 420.0f}});
    engine::Image& finger =
        AddEmoji(hint.transform(), "Finger", "👆", {TOP, {0.0f, -120.0f}, {130.0f, 130.0f}});
    finger.gameObject().AddComponent<game::FingerPath>();
    engine::Text& label = AddLabel(hint.transform(), "Label", "DRAG TO STEER",
                                   {BOTTOM, {0.0f, 40.0f}, {900.0f, 110.0f}}, 84.0f, WHITE);
    build.Translate("ingameScreen", label);
    label.gameObject().AddComponent<game::TextReminderScript>();
    // The component sits on the panel and the hint is its target, so hiding the hint does not
    // switch off the object that holds the timer settings.
    auto& show = *panel.gameObject().AddComponent<ShowOnEnable>();
    show.target = &hint.gameObject();
    show.belowLevel = STEER_HINT_LEVELS;
    show.seconds = STEER_HINT_SECONDS;
}

void BuildInGameScreen(const ScreenBuild& build) {
    game::CanvasScript& flow = build.canvas;
    engine::RectTransform& panel = AddFullPanel(build.root, "InGame");
    flow.InGame = &panel.gameObject();

    engine::Image& danger = AddShape(panel.transform(), "Danger", {}, DANGER);
    danger.sprite = engine::Sprite::FromTexture(DangerVignette());
    danger.rectTransform()->Stretch();
    flow.dangerScreenAsset = &danger;
    engine::RectTransform& bars = AddFullPanel(panel.transform(), "HealthBars");
    flow.hbs = &bars.transform();

    engine::Button& home =
        AddIconButton(panel.transform(), "HomeButton", "🏠",
                      {TOP_LEFT, {110.0f, -120.0f}, {130.0f, 130.0f}}, BLUE, BLUE_LIP);
    // The capture refers to the CanvasScript itself, not to build, which is a local of
    // BuildMainCanvas and is gone by the time of a tap.
    home.onClick.Subscribe([&flow] { flow.ReturnHome(); });
    AddLevelProgress(build, panel.transform());
    AddFeverGauge(build, panel.transform());
    AddSteerHint(build, panel.transform());
    BuildTapEndingOverlay(build, panel.transform());
}

} // namespace content::screens
