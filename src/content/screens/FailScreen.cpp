/*
 * Builds the level-failed panel under the shared root and registers it with the CanvasScript,
 * which can then show it and update its level text. The retry button goes straight back to that
 * script.
 */
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasScript.h"

namespace content::screens {

void BuildFailScreen(const ScreenBuild& build) {
    game::CanvasScript& flow = build.canvas;
    engine::RectTransform& panel = AddFullPanel(build.root, "Fail");
    flow.Fail = &panel.gameObject();
    AddBackdrop(panel.transform(), DIM);
    engine::Text& level = AddLabel(panel.transform(), "LevelTitle", "Level 1",
                                   {TOP, {0.0f, -330.0f}, {1000.0f, 140.0f}}, 120.0f, WHITE);
    // Joins the list of level labels instead of replacing it, so the other screens' labels stay
    // registered.
    flow.levelTexts.emplace_back(&level);
    engine::Text& title = AddLabel(panel.transform(), "Title", "LEVEL FAILED",
                                   {TOP, {0.0f, -460.0f}, {1000.0f, 130.0f}}, 110.0f, RED);
    build.Translate("failScreen", title);
    AddEmoji(panel.transform(), "Face", "😵", {CENTER, {0.0f, 120.0f}, {380.0f, 380.0f}});
    engine::Button& retry =
        AddButton(panel.transform(), "TryAgain", "TRY AGAIN",
                  {BOTTOM, {0.0f, 380.0f}, {680.0f, 190.0f}}, ORANGE, ORANGE_LIP);
    // The reference is to the CanvasScript, not to the build struct, so the script must live as
    // long as the button.
    retry.onClick.Subscribe([&flow] { flow.ReloadMode(true); });
    build.Translate("failScreen", ButtonLabel(retry));
}

} // namespace content::screens
