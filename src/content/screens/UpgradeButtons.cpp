/*
 * Lays out the menu's row of upgrade cards and wires each one to its game script.
 * BuildUpgradeButtons pairs the economy's upgrades with the card styles by index, and
 * AddUpgradeCard makes the button, attaches an IncrementalButton and hands it the config, labels,
 * price pills and lock views. The cover that takes early presses is added last, after the cards it
 * has to lie over.
 */
#include "content/economy/EconomyAssets.h"
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "content/screens/ShowOnEnable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/IncrementalButton.h"
#include "game/economy/IncrementalConfig.h"
#include "game/hud/InputBlockerDuration.h"

#include <array>
#include <string>

namespace content::screens {

namespace {

constexpr glm::vec2 CARD_SIZE{310.0f, 360.0f};
// Measured from centre to centre: with cards 310 wide, a gap of 35 is left between neighbours.
constexpr float CARD_SPACING = 345.0f;
constexpr float CARD_Y = 215.0f;
constexpr const char* UPGRADE_FX = "UpgradeSparkle";
constexpr glm::vec4 LOCKED_SHADE{0.05f, 0.02f, 0.15f, 0.38f};
// Long enough to swallow the press that brought the menu up, too short to be noticed.
constexpr float CARD_BLOCK_SECONDS = 0.35f;
constexpr glm::vec2 CARD_ROW_MARGIN{30.0f, 30.0f};

struct CardStyle {
    glm::vec4 face;
    glm::vec4 lip;
    // From this level on the card shows; the first is there from the start.
    int initialLevel;
    bool allowRV;
};

// Matched to the upgrades by index alone, so reordering either list gives an upgrade another
// colour and starting level: index 0 is blue from level 2, index 2 orange from level 1.
constexpr std::array<CardStyle, 3> CARD_STYLES{
    {{BLUE, BLUE_LIP, 2, true}, {GREEN, GREEN_LIP, 3, true}, {ORANGE, ORANGE_LIP, 1, true}}};

// Returns the whole pill, so the caller can show or hide it as one, and passes its text back
// through label.
engine::RectTransform& AddPricePill(engine::Transform& face, std::string name,
                                    const std::string& emoji, engine::Text*& label,
                                    const std::string& text) {
    engine::Image& pill = AddShape(face, std::move(name),
                                   {CENTER, {0.0f, -118.0f}, {260.0f, 88.0f}}, DARK_GLASS, 46.0f);
    AddEmoji(pill.transform(), "Icon", emoji, {{0.0f, 0.5f}, {48.0f, 0.0f}, {72.0f, 72.0f}});
    label = &AddLabel(pill.transform(), "Label", text, {CENTER, {30.0f, 2.0f}, {180.0f, 80.0f}},
                      58.0f, WHITE);
    return *pill.rectTransform();
}

void AddUpgradeCard(const ScreenBuild& build, engine::Transform& menu,
                    const std::shared_ptr<game::IncrementalConfig>& config, const int index) {
    const CardStyle& style = CARD_STYLES[static_cast<size_t>(index)];
    // Index 1 is the middle of the row: indices 0, 1 and 2 give x of -345, 0 and 345.
    const float x = CARD_SPACING * static_cast<float>(index - 1);
    engine::Button& button = AddButton(menu, "Upgrade" + config->ID, "",
                                       {BOTTOM, {x, CARD_Y}, CARD_SIZE}, style.face, style.lip);
    engine::Transform& face = button.targetGraphic->transform();
    auto& upgrade = *button.gameObject().AddComponent<game::IncrementalButton>();
    upgrade.Config = config;
    upgrade.AllowRV = style.allowRV;
    upgrade.InitialLevel = style.initialLevel;
    upgrade.Button = &button;
    upgrade.UpgradeFX = UPGRADE_FX;
    upgrade.CanvasGroup = button.gameObject().AddComponent<engine::CanvasGroup>();

    engine::Text& title = ButtonLabel(button);
    title.SetText(config->ID);
    title.fontSize = 48.0f;
    title.minFontSize = 24.0f;
    title.rectTransform()->SetAnchoredPosition({0.0f, 40.0f});
    title.rectTransform()->SetSizeDelta({280.0f, 64.0f});
    build.Translate(game::IncrementalButton::LOCALIZATION_GROUP, title);
    upgrade.Title = {&title};
    upgrade.Icon = {&AddEmoji(face, "Icon", "⭐", {CENTER, {0.0f, 118.0f}, {100.0f, 100.0f}})};
    upgrade.CurrentValue = {
        &AddLabel(face, "Value", "", {CENTER, {-62.0f, -32.0f}, {150.0f, 64.0f}}, 54.0f, WHITE)};
    upgrade.NextValue = {
        &AddLabel(face, "Next", "", {CENTER, {72.0f, -34.0f}, {150.0f, 54.0f}}, 40.0f, LIME)};

    // Both pills land on the same spot of the face, 118 below its centre, so they are
    // alternatives: shown together, they would cover each other.
    engine::Text* cost = nullptr;
    engine::RectTransform& coins = AddPricePill(face, "Price", "🪙", cost, "");
    upgrade.Cost = {cost};
    upgrade.NonRVDock = &coins.gameObject();
    engine::Text* free = nullptr;
    engine::RectTransform& video = AddPricePill(face, "Video", "🎬", free, "FREE");
    build.Translate(game::IncrementalButton::LOCALIZATION_GROUP, *free);
    upgrade.RVDock = &video.gameObject();

    // Too dear: the card is shaded and locked.
    engine::Image& shade = AddShape(face, "Locked", {}, LOCKED_SHADE, CARD_SIZE.y * 0.32f);
    shade.rectTransform()->Stretch();
    AddEmoji(shade.transform(), "Lock", "🔒", {TOP_RIGHT, {-34.0f, -34.0f}, {74.0f, 74.0f}});
    upgrade.LockedView = &shade.gameObject();
    // Shares the lock's corner but hangs on the face, not on the shade, so hiding the shade leaves
    // it alone.
    upgrade.NotInLockedDock =
        &AddEmoji(face, "Ready", "⏫", {TOP_RIGHT, {-34.0f, -34.0f}, {74.0f, 74.0f}}).gameObject();
}

// An invisible cover over the card row that takes presses for a moment each time the menu
// shows.
void AddCardBlocker(engine::Transform& menu) {
    // Two spacings and one card width span the three cards: 345 * 2 + 310 = 1000. The margin makes
    // the cover 1030 by 390.
    const glm::vec2 row{CARD_SPACING * 2.0f + CARD_SIZE.x, CARD_SIZE.y};
    engine::Image& cover = AddShape(
        menu, "UpgradeBlocker", {BOTTOM, {0.0f, CARD_Y}, row + CARD_ROW_MARGIN}, glm::vec4(0.0f));
    cover.raycastTarget = true;
    engine::GameObject& blocker = cover.gameObject();
    // Switched off before its timer is added; ShowOnEnable goes on the menu, the object that
    // appears, and points at the cover.
    blocker.SetActive(false);
    blocker.AddComponent<game::InputBlockerDuration>()->Duration = CARD_BLOCK_SECONDS;
    menu.gameObject().AddComponent<ShowOnEnable>()->target = &blocker;
}

} // namespace

// Stops at the shorter list: an upgrade past the third gets no card, and with fewer upgrades the
// row is not centred again.
void BuildUpgradeButtons(const ScreenBuild& build, engine::Transform& menu) {
    const auto& upgrades = economy::Upgrades();
    for (size_t i = 0; i < upgrades.size() && i < CARD_STYLES.size(); ++i) {
        AddUpgradeCard(build, menu, upgrades[i], static_cast<int>(i));
    }
    AddCardBlocker(menu);
}

} // namespace content::screens
