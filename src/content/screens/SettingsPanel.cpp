/*
 * Builds the settings panel, hidden, and connects it to the canvas's flow component. Each of three
 * rows has an icon, a label and a switch that always reads ON; the off state is a separate grey
 * face laid over the switch. The flow gets pointers to the sound and vibration marks, while the
 * third mark sits in a panel of its own. Switches, close button, privacy button and back handler
 * all call the flow, so the panel keeps no state itself.
 */
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasScript.h"
#include "game/system/BackHandler.h"

#include <functional>

namespace content::screens {

namespace {

constexpr glm::vec4 OFF_GREY{0.55f, 0.55f, 0.62f, 1.0f};
constexpr glm::vec2 SWITCH_SIZE{230.0f, 110.0f};
constexpr float SWITCH_X = 210.0f;
constexpr float FIRST_ROW_Y = 290.0f;
constexpr float ROW_SPACING = 190.0f;

// The "OFF" face laid over a switch while its setting is off.
engine::GameObject& AddOffMark(engine::Transform& parent, const glm::vec2 at) {
    engine::Image& mark =
        AddShape(parent, "Off", {CENTER, at, SWITCH_SIZE - glm::vec2(0.0f, 14.0f)}, OFF_GREY,
                 SWITCH_SIZE.y * 0.4f);
    // Darkens the lower end of the gradient to 80 %; the fourth factor is 1 so that the alpha
    // stays unchanged.
    mark.gradientBottom = OFF_GREY * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
    AddLabel(mark.transform(), "Label", "OFF", {CENTER, {0.0f, 4.0f}, SWITCH_SIZE}, 50.0f, WHITE);
    return mark.gameObject();
}

struct SettingRow {
    const char* icon;
    const char* label;
    // When false, the label is not handed to the localization and keeps the text written here.
    bool translated;
};

// The row's icon and label on the card, and its switch; returns the switch's centre.
glm::vec2 AddRow(const ScreenBuild& build, engine::Transform& card, const SettingRow& row,
                 const int index, const std::function<void()>& onClick) {
    // Rows run downwards from the card's centre: indices 0, 1 and 2 land at y 290, 100 and -90.
    const float y = FIRST_ROW_Y - ROW_SPACING * static_cast<float>(index);
    AddEmoji(card, "Icon", row.icon, {CENTER, {-320.0f, y}, {110.0f, 110.0f}});
    engine::Text& label = AddLabel(card, "Label", row.label, {CENTER, {-80.0f, y}, {300.0f, 90.0f}},
                                   56.0f, WHITE, engine::TextAnchor::MiddleLeft);
    if (row.translated) {
        build.Translate("settings", label);
    }
    const glm::vec2 at{SWITCH_X, y};
    engine::Button& toggle =
        AddButton(card, "Switch", "ON", {CENTER, at, SWITCH_SIZE}, GREEN, GREEN_LIP);
    // The switch's own look does not change here on a press; the handler is all that a press
    // triggers.
    toggle.onClick.Subscribe(onClick);
    return at;
}

} // namespace

void BuildSettingsPanel(const ScreenBuild& build) {
    game::CanvasScript& flow = build.canvas;
    engine::RectTransform& panel = AddFullPanel(build.root, "Settings");
    flow.Settings = &panel.transform();
    AddBackdrop(panel.transform(), DIM);
    engine::RectTransform& card =
        AddCard(panel.transform(), "Card", {CENTER, {0.0f, 0.0f}, {860.0f, 1120.0f}});
    engine::Text& title = AddLabel(card.transform(), "Title", "SETTINGS",
                                   {TOP, {0.0f, -110.0f}, {700.0f, 120.0f}}, 96.0f, WHITE);
    build.Translate("settings", title);

    const glm::vec2 sound = AddRow(build, card.transform(), {"🔊", "SOUND", true}, 0,
                                   [&flow] { flow.GetSetSound(true); });
    // Added after the row, so the mark follows the switch among the card's children and lies over
    // it.
    flow.soundOff = &AddOffMark(card.transform(), sound);
    const glm::vec2 haptics = AddRow(build, card.transform(), {"📳", "VIBRATION", true}, 1,
                                     [&flow] { flow.GetSetHaptic(true); });
    flow.hapticsOff = &AddOffMark(card.transform(), haptics);
    const glm::vec2 third = AddRow(build, card.transform(), {"🔔", "ALERTS", false}, 2,
                                   [&flow] { flow.GetSetValue(true); });
    // The third switch's mark is found by name under the panel.
    engine::RectTransform& value = AddFullPanel(panel.transform(), "Value");
    // The switch's centre was measured on the card, yet it fits here too: card and full panel
    // share the same centre, so {210, -90} is the same point in both. Moving the card off centre
    // would part the mark from its switch.
    AddOffMark(value.transform(), third);

    engine::Button& privacy = AddButton(card.transform(), "Privacy", "PRIVACY POLICY",
                                        {BOTTOM, {0.0f, 290.0f}, {640.0f, 130.0f}}, BLUE, BLUE_LIP);
    privacy.onClick.Subscribe([&flow] { flow.OpenPrivacyPolicy(); });
    build.Translate("settings", ButtonLabel(privacy));
    engine::Button& close = AddButton(card.transform(), "Close", "CLOSE",
                                      {BOTTOM, {0.0f, 120.0f}, {440.0f, 130.0f}}, RED, RED_LIP);
    close.onClick.Subscribe([&flow] { flow.OpenSettings(false); });
    build.Translate("settings", ButtonLabel(close));
    // The back handler closes the panel through the same call as the close button, so both ways
    // out behave alike.
    game::BackHandler::Attach(panel.gameObject(), [&flow] { flow.OpenSettings(false); });
    panel.gameObject().SetActive(false);
}

} // namespace content::screens
