#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/InGameUIScript.h"

namespace content::screens {

namespace {

constexpr glm::vec2 FINGER_SIZE{190.0f, 190.0f};
constexpr glm::vec2 GAUGE_SIZE{150.0f, 620.0f};
constexpr glm::vec2 RIGHT_MIDDLE{1.0f, 0.5f};

} // namespace

// The tap ending's overlay on the in-game screen: 0 the urging text under the finger, clear of
// the runner, 1 the power gauge standing at the right edge, 2 the tapping finger in its two
// frames.
void BuildTapEndingOverlay(const ScreenBuild& build, engine::Transform& inGame) {
    engine::RectTransform& overlay = AddFullPanel(inGame, "TapTapEnd");
    // On the canvas, which is always active, so the finish can reach it before the run shows.
    auto* const ui = build.root.gameObject().AddComponent<game::InGameUIScript>();
    ui->tapTapUI = &overlay.gameObject();

    engine::Text& urge = AddLabel(overlay.transform(), "TapFast", "TAP FAST!",
                                  {CENTER, {0.0f, -360.0f}, {900.0f, 160.0f}}, 120.0f, GOLD);
    build.Translate("ingameScreen", urge);
    ui->tapFastText = &urge.transform();

    engine::RectTransform& gauge =
        AddPanel(overlay.transform(), "PowerGauge", {RIGHT_MIDDLE, {-120.0f, 0.0f}, GAUGE_SIZE});
    AddShape(gauge.transform(), "Track", {CENTER, {0.0f, 0.0f}, GAUGE_SIZE}, BAR_TRACK, 40.0f);
    engine::Image& fill =
        AddShape(gauge.transform(), "Fill", {CENTER, {0.0f, 0.0f}, GAUGE_SIZE - glm::vec2(24.0f)},
                 FIRE, 30.0f);
    fill.gradientBottom = FIRE_BOTTOM;
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Vertical;
    fill.SetFillAmount(0.0f);
    ui->tapFill = &fill;
    AddEmoji(gauge.transform(), "Power", "💥", {TOP, {0.0f, 60.0f}, {130.0f, 130.0f}});

    engine::RectTransform& fingers =
        AddPanel(overlay.transform(), "Finger", {CENTER, {0.0f, -80.0f}, FINGER_SIZE});
    engine::Image& raised =
        AddEmoji(fingers.transform(), "Raised", "👆", {CENTER, {0.0f, 30.0f}, FINGER_SIZE});
    engine::Image& pressed = AddEmoji(fingers.transform(), "Pressed", "👆",
                                      {CENTER, {0.0f, -10.0f}, FINGER_SIZE * 0.85f});
    AddEmoji(pressed.transform(), "Spark", "💢", {TOP_RIGHT, {10.0f, 10.0f}, {90.0f, 90.0f}});
    ui->tapFingerImages = {&raised, &pressed};
    overlay.gameObject().SetActive(false);
}

} // namespace content::screens
