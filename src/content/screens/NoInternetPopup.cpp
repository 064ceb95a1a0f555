/*
 * Builds the popup for a lost connection: a dimmed backdrop, a card with icon, title and advice,
 * and a retry button. The popup and the retry button's content are stored in the CanvasScript,
 * which handles the tap. It is built complete and then hidden.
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

namespace content::screens {

void BuildNoInternetPopup(const ScreenBuild& build) {
    game::CanvasScript& flow = build.canvas;
    engine::RectTransform& popup = AddFullPanel(build.root, "NoConnectionPopup");
    flow.noConnectionPopup = &popup.gameObject();
    // Added before the card so that it is drawn behind it.
    AddBackdrop(popup.transform(), DIM);
    engine::RectTransform& card =
        AddCard(popup.transform(), "Card", {CENTER, {0.0f, 0.0f}, {860.0f, 900.0f}});
    AddEmoji(card.transform(), "Icon", "📡", {TOP, {0.0f, -170.0f}, {200.0f, 200.0f}});
    engine::Text& title = AddLabel(card.transform(), "Title", "NO INTERNET CONNECTION",
                                   {TOP, {0.0f, -350.0f}, {760.0f, 110.0f}}, 72.0f, WHITE);
    build.Translate("noConnection", title);
    engine::Text& body =
        AddLabel(card.transform(), "Body", "Please check your connection and try again.",
                 {TOP, {0.0f, -490.0f}, {700.0f, 150.0f}}, 50.0f, WHITE);
    build.Translate("noConnection", body);

    // The button's own label is left empty because the visible word sits in a separate content
    // panel below, next to the spinner that takes its place.
    engine::Button& retry = AddButton(card.transform(), "Retry", "",
                                      {BOTTOM, {0.0f, 150.0f}, {520.0f, 160.0f}}, GREEN, GREEN_LIP);
    retry.onClick.Subscribe([&flow] { flow.ConnectionRetry(); });
    // The flow swaps child 0 (the label) for child 1 (the spinner) while it retries.
    engine::Transform& face = *retry.transform().Find("Face");
    engine::RectTransform& content = AddFullPanel(face, "Content");
    engine::Text& label = AddLabel(content.transform(), "Label", "RETRY",
                                   {CENTER, {0.0f, 4.0f}, {460.0f, 120.0f}}, 70.0f, WHITE);
    build.Translate("noConnection", label);
    engine::Image& spinner =
        AddEmoji(content.transform(), "Spinner", "🔄", {CENTER, {0.0f, 2.0f}, {110.0f, 110.0f}});
    // Starts hidden so that the button first shows the word alone. It has to be added after the
    // label to be child 1.
    spinner.gameObject().SetActive(false);
    // This is the content panel, not the button, because the children are picked by index and the
    // button's own children are different ones.
    flow.connectionRetryButton = &content.transform();
    popup.gameObject().SetActive(false);
}

} // namespace content::screens
