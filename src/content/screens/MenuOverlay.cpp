/*
 * Adds the gang-mode button with its pointer to the menu, and two hidden announcement panels to a
 * layer of their own. A GeneralUIScript on that layer receives the pieces and the transform of the
 * in-game panel, so that it can work across both screens. The menu and in-game panels are taken
 * from the CanvasScript, which is why their builders have to run first.
 */
#include "content/screens/MenuOverlay.h"

#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasScript.h"
#include "game/economy/GeneralUIScript.h"

#include <string>

namespace content::screens {

namespace {

// The announcements wait above the top edge and slide down into view.
constexpr float ANNOUNCE_REST_Y = 260.0f;
constexpr float POINTER_PULSE = 1.15f;
constexpr float POINTER_SECONDS = 0.5f;

// Builds the button under the menu but leaves it inactive, so it stays unseen until something
// activates the returned rectangle, which the caller stores in overlay.gangModeButton.
engine::RectTransform& AddGangButton(const ScreenBuild& build, engine::Transform& menu,
                                     game::GeneralUIScript& overlay) {
    engine::Button& button =
        AddButton(menu, "GangMode", "GANG MODE",
                  {BOTTOM, {game::GeneralUIScript::GANG_BUTTON_X, 780.0f}, {560.0f, 170.0f}},
                  ORANGE, ORANGE_LIP);
    build.Translate("ingameScreen", ButtonLabel(button));
    engine::RectTransform& label = *ButtonLabel(button).rectTransform();
    // The label is moved right by 55 and narrowed to 340 of the button's 560, which frees the left
    // side for the emoji centred at -195.
    label.SetAnchoredPosition({55.0f, 4.0f});
    label.SetSizeDelta({340.0f, 130.0f});
    AddEmoji(button.transform(), "Gang", "👥", {CENTER, {-195.0f, 8.0f}, {110.0f, 110.0f}});
    AddEmoji(button.transform(), "Video", "🎬", {TOP_RIGHT, {-20.0f, 0.0f}, {80.0f, 80.0f}});
    button.onClick.Subscribe([&overlay] { overlay.RequestGangMode(); });
    engine::RectTransform& rect = *button.gameObject().GetComponent<engine::RectTransform>();
    rect.gameObject().SetActive(false);
    return rect;
}

// A finger under the gang button; on a gang-mode start it moves to the run's screen, where the
// same place is under the middle of the screen, and asks for the tap that starts the run.
engine::Transform& AddPointer(engine::RectTransform& gangButton) {
    engine::Image& finger = AddEmoji(gangButton.transform(), "Pointer", "👆",
                                     {CENTER, {-190.0f, -160.0f}, {130.0f, 130.0f}});
    // The finger grows from its normal size to 1.15 times that in half a second and shrinks back,
    // without end. It starts as a child of the gang button, so it is hidden together with it.
    engine::Tween::Scale(finger.transform(), POINTER_PULSE, POINTER_SECONDS)
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo);
    return finger.transform();
}

// Returns the text, not the panel around it; the panel is the text's parent and is the object that
// has to be activated and moved to show the message.
engine::Text& AddAnnouncement(engine::Transform& overlay, const std::string& name,
                              const std::string& text, const glm::vec4 color) {
    // The offset of 260 above the top edge is more than the panel's height of 220, so no part of
    // it reaches into the screen while it waits.
    engine::Image& panel = AddShape(overlay, name, {TOP, {0.0f, ANNOUNCE_REST_Y}, {920.0f, 220.0f}},
                                    DARK_GLASS, 110.0f);
    engine::Text& label = AddLabel(panel.transform(), "Text", text,
                                   {CENTER, {0.0f, 0.0f}, {860.0f, 180.0f}}, 120.0f, color);
    panel.gameObject().SetActive(false);
    return label;
}

} // namespace

void BuildMenuOverlay(const ScreenBuild& build) {
    game::CanvasScript& flow = build.canvas;
    // Always active: the gang-mode start and the announcements run on into the run.
    engine::RectTransform& root = AddFullPanel(build.root, "MenuOverlay");
    auto& overlay = *root.gameObject().AddComponent<game::GeneralUIScript>();
    // With no menu panel, the button and the pointer are both skipped and their fields in the
    // overlay are left as they were.
    if (engine::GameObject* menu = flow.Menu.Get()) {
        engine::RectTransform& gangButton = AddGangButton(build, menu->transform(), overlay);
        overlay.gangModeButton = &gangButton;
        overlay.pointer = &AddPointer(gangButton);
    }
    if (engine::GameObject* inGame = flow.InGame.Get()) {
        overlay.inGameCanvas = &inGame->transform();
    }
    overlay.announcements[0] =
        &AddAnnouncement(root.transform(), "BonusLevel", "BONUS LEVEL", GOLD);
    overlay.announcements[1] = &AddAnnouncement(root.transform(), "BossLevel", "BOSS LEVEL", RED);
    // The loop dereferences each entry, so the array must be filled completely before it. A
    // further announcement needs its text made above this point.
    for (engine::Text* announcement : overlay.announcements) {
        build.Translate("ingameScreen", *announcement);
    }
}

} // namespace content::screens
