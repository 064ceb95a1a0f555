/*
 * Builds the privacy question on its own canvas, with one button for each answer. A press only
 * reports true or false through the callback; closing the panel is up to the caller, who gets the
 * canvas object for that.
 */
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "content/screens/SdkScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

namespace content::screens {

namespace {

// Over the game's canvases, under an advert.
constexpr int CONSENT_SORTING_ORDER = 900;

} // namespace

engine::GameObject& BuildConsentPanel(engine::World& world, std::function<void(bool)> onAnswer) {
    engine::EnsureEventSystem(world);
    engine::Canvas& canvas = engine::CreateCanvas(world, "ConsentScreen", CONSENT_SORTING_ORDER);
    engine::Transform& root = canvas.transform();
    AddBackdrop(root, DIM);
    engine::RectTransform& card = AddCard(root, "Card", {CENTER, {0.0f, 0.0f}, {900.0f, 1200.0f}});
    AddEmoji(card.transform(), "Icon", "🍪", {TOP, {0.0f, -180.0f}, {220.0f, 220.0f}});
    AddLabel(card.transform(), "Title", "YOUR PRIVACY", {TOP, {0.0f, -380.0f}, {780.0f, 120.0f}},
             88.0f, WHITE);
    engine::Text& body = AddLabel(
        card.transform(), "Body",
        "We use data from this device to show adverts that suit you and to improve the game. "
        "You can change your choice at any time in the settings.",
        {TOP, {0.0f, -600.0f}, {760.0f, 300.0f}}, 46.0f, WHITE);
    // With fitting off, the paragraph keeps its size of 46.
    body.bestFit = false;

    // Both buttons share one callback object, so any state inside it is common to both answers,
    // and it lives as long as either handler does. It must not be empty: calling an empty
    // std::function throws.
    const auto answer = std::make_shared<std::function<void(bool)>>(std::move(onAnswer));
    engine::Button& accept =
        AddButton(card.transform(), "Accept", "ACCEPT", {BOTTOM, {0.0f, 300.0f}, {620.0f, 160.0f}},
                  GREEN, GREEN_LIP);
    accept.onClick.Subscribe([answer] { (*answer)(true); });
    engine::Button& decline =
        AddButton(card.transform(), "Decline", "NO, THANKS",
                  {BOTTOM, {0.0f, 120.0f}, {480.0f, 120.0f}}, PURPLE, PURPLE_LIP);
    decline.onClick.Subscribe([answer] { (*answer)(false); });
    // The canvas object is the root of everything built here, so destroying it removes the whole
    // panel.
    return canvas.gameObject();
}

} // namespace content::screens
