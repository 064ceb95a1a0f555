/*
 * Builds the offline-earnings popup under the canvas root and leaves it hidden. The view component
 * sits on an outer holder that stays active, while everything visible hangs under an inner panel
 * that the view receives as its Root. Both claim buttons, the close button and the back handler
 * call methods of that one view, which also receives pointers to the amount label and to the
 * objects of the two claim buttons.
 */
#include "content/economy/EconomyTemplates.h"
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/OfflineEarningsView.h"
#include "game/system/BackHandler.h"

namespace content::screens {

namespace {

constexpr glm::vec2 CARD_SIZE{900.0f, 1060.0f};

void AddClaimButtons(const ScreenBuild& build, engine::Transform& card,
                     game::OfflineEarningsView& view) {
    engine::Button& video = AddButton(
        card, "VideoClaim", "CLAIM", {CENTER, {0.0f, -260.0f}, {620.0f, 170.0f}}, GREEN, GREEN_LIP);
    engine::Text& videoLabel = ButtonLabel(video);
    // AddButton made this label 580 wide and centred. At 420 wide and shifted right by 50, its box
    // starts at x -160, which leaves the left of the face to the emoji centred at -200.
    videoLabel.rectTransform()->SetAnchoredPosition({50.0f, 4.0f});
    videoLabel.rectTransform()->SetSizeDelta({420.0f, 130.0f});
    build.Translate("completeScreen", videoLabel);
    AddEmoji(video.targetGraphic->transform(), "Video", "🎬",
             {CENTER, {-200.0f, 6.0f}, {100.0f, 100.0f}});
    // The handler keeps a reference to the view, not a copy, so the view must outlive the button;
    // it sits on the holder above it.
    video.onClick.Subscribe([&view] { view.OnRVClicked(); });
    view.RVButton = &video.gameObject();

    engine::Button& plain = AddButton(
        card, "Claim", "CLAIM", {CENTER, {0.0f, -430.0f}, {400.0f, 120.0f}}, PURPLE, PURPLE_LIP);
    build.Translate("completeScreen", ButtonLabel(plain));
    plain.onClick.Subscribe([&view] { view.OnClaimClicked(); });
    view.DefaultButton = &plain.gameObject();
}

} // namespace

void BuildOfflinePopup(const ScreenBuild& build) {
    engine::RectTransform& holder = AddFullPanel(build.root, "OfflineEarnings");
    auto& view = *holder.gameObject().AddComponent<game::OfflineEarningsView>();
    view.coinAnimPrefab = economy::COIN_BURST;
    engine::RectTransform& root = AddFullPanel(holder.transform(), "Popup");
    view.Root = &root.gameObject();
    AddBackdrop(root.transform(), DIM);
    engine::RectTransform& card =
        AddCard(root.transform(), "Card", {CENTER, {0.0f, 40.0f}, CARD_SIZE});
    engine::Text& title = AddLabel(card.transform(), "Title", "OFFLINE EARNINGS",
                                   {TOP, {0.0f, -110.0f}, {800.0f, 130.0f}}, 84.0f, GOLD);
    build.Translate("incrementals", title);
    AddEmoji(card.transform(), "Moon", "🌙", {CENTER, {0.0f, 190.0f}, {220.0f, 220.0f}});
    AddEmoji(card.transform(), "Sleep", "💤", {CENTER, {150.0f, 280.0f}, {110.0f, 110.0f}});
    engine::Image& pill = AddShape(card.transform(), "Amount",
                                   {CENTER, {0.0f, -20.0f}, {520.0f, 150.0f}}, DARK_GLASS, 75.0f);
    // Anchored to the middle of the pill's left edge, so the coin keeps its 80-unit inset if the
    // pill's width changes.
    AddEmoji(pill.transform(), "Coin", "🪙", {{0.0f, 0.5f}, {80.0f, 0.0f}, {120.0f, 120.0f}});
    view.Quantity = &AddLabel(pill.transform(), "Quantity", "0",
                              {CENTER, {50.0f, 0.0f}, {340.0f, 130.0f}}, 110.0f, GOLD);
    AddClaimButtons(build, card.transform(), view);
    engine::Button& close =
        AddIconButton(card.transform(), "Close", "✖️",
                      {TOP_RIGHT, {-20.0f, -20.0f}, {110.0f, 110.0f}}, RED, RED_LIP);
    close.onClick.Subscribe([&view] { view.OnCloseClicked(); });
    game::BackHandler::Attach(root.gameObject(), [&view] { view.OnCloseClicked(); });
    // Hidden only once everything is wired. The holder is left active, so showing the popup again
    // takes nothing but activating Root.
    root.gameObject().SetActive(false);
}

} // namespace content::screens
