/*
 * Registers the builders for the chest, its two prize forms, the room key and the leaderboard
 * entry under the names in the header. Each builder is handed a root object, gives it a sized
 * rect, adds shapes and labels as children, and stores pointers to them in the game component that
 * drives them. The chest refers to its prizes by template name rather than by object, so all of
 * these need registering before a chest room runs.
 */
#include "content/meta/MetaTemplates.h"

#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/Chest.h"
#include "game/meta/ChestHidder.h"
#include "game/meta/ChestVisual.h"
#include "game/meta/KeyVisual.h"
#include "game/meta/LeaderboardPlayerSlot.h"
#include "game/meta/PlayerName.h"

namespace content::meta {

namespace {

using namespace content::screens;
using game::Palvex::Meta::LeaderboardPlayerSlot;
namespace ui = game::Palvex::Meta::RVModules::UI;

// Equal to the chest room's grid cell, so the art is laid out for exactly the space the grid gives
// it.
constexpr glm::vec2 CHEST_SIZE{250.0f, 230.0f};
constexpr glm::vec4 WOOD{0.72f, 0.40f, 0.18f, 1.0f};
constexpr glm::vec4 WOOD_DARK{0.45f, 0.22f, 0.09f, 1.0f};
constexpr glm::vec4 BRASS{1.0f, 0.80f, 0.22f, 1.0f};
constexpr glm::vec4 BRASS_DARK{0.82f, 0.55f, 0.08f, 1.0f};
constexpr glm::vec4 GLOW{1.0f, 0.92f, 0.45f, 0.85f};
// The height plus the leaderboard data's margin of 14 must stay equal to the 130 row used by the
// leaderboard window.
constexpr glm::vec2 SLOT_SIZE{860.0f, 116.0f};

// The builders call this before anything else, so the root has its rect and size by the time
// graphics and children are added.
engine::RectTransform& RootRect(engine::GameObject& root, const glm::vec2 size) {
    auto& rect = *root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

// A wooden chest drawn from shapes: the box with its brass bands, and a lid that lifts off.
void BuildChestLook(engine::Transform& visual, ui::ChestVisual& look) {
    engine::Image& glow =
        AddShape(visual, "Glow", {CENTER, {0.0f, 30.0f}, {230.0f, 230.0f}}, GLOW, 115.0f);
    // The glow starts hidden, and ChestVisual gets the object itself so that it can be switched
    // on.
    glow.gameObject().SetActive(false);
    look.glow = &glow.gameObject();
    engine::Image& box =
        AddShape(visual, "Box", {CENTER, {0.0f, -35.0f}, {220.0f, 130.0f}}, WOOD, 18.0f);
    box.gradientBottom = WOOD_DARK;
    for (const float x : {-70.0f, 70.0f}) {
        AddShape(box.transform(), "Band", {CENTER, {x, 0.0f}, {26.0f, 130.0f}}, BRASS_DARK, 4.0f);
    }
    // A sizeless hinge at the box's top left corner: the box is 220 wide and its top lies at -35 +
    // 65 = 30. The lid hangs from it 110 to the right, which centres it over the box again, and 28
    // up, so its lower edge at 22 overlaps the box by 8.
    engine::RectTransform& lidPivot =
        AddPanel(visual, "LidHinge", {CENTER, {-110.0f, 30.0f}, {0.0f, 0.0f}});
    engine::Image& lid = AddShape(lidPivot.transform(), "Lid",
                                  {CENTER, {110.0f, 28.0f}, {236.0f, 72.0f}}, WOOD, 30.0f);
    lid.gradientBottom = WOOD_DARK;
    AddShape(lid.transform(), "Rim", {BOTTOM, {0.0f, 6.0f}, {236.0f, 16.0f}}, BRASS, 6.0f);
    // The same offsets and width as on the box, so the bands run on unbroken while the lid is
    // closed.
    for (const float x : {-70.0f, 70.0f}) {
        AddShape(lid.transform(), "Band", {CENTER, {x, 0.0f}, {26.0f, 72.0f}}, BRASS_DARK, 4.0f);
    }
    // Hangs from the lid's lower edge down over the front of the box, from 40 to -24. As a child
    // of the lid it goes along when the chest opens.
    engine::Image& lock =
        AddShape(lid.transform(), "Lock", {BOTTOM, {0.0f, -14.0f}, {56.0f, 64.0f}}, BRASS, 14.0f);
    lock.gradientBottom = BRASS_DARK;
    AddShape(lock.transform(), "Hole", {CENTER, {0.0f, -4.0f}, {14.0f, 24.0f}}, WOOD_DARK, 7.0f);
    // The hinge is handed over, not the lid image: turning it swings the lid, rim, bands and lock
    // together about the corner.
    look.lid = &lidPivot.transform();
}

void BuildChest(engine::GameObject& root) {
    RootRect(root, CHEST_SIZE);
    auto& hit = *root.AddComponent<engine::Image>();
    // A fully transparent image over the whole 250 by 230 root serves as the button's graphic, so
    // the target does not depend on the outline of the chest art.
    hit.color = glm::vec4(0.0f);
    auto& button = *root.AddComponent<engine::Button>();
    button.targetGraphic = &hit;
    // The art gets a child of its own, so moving or scaling it leaves the root where the grid
    // placed it.
    engine::RectTransform& visual = AddPanel(root.transform(), "Visual", {CENTER, {}, CHEST_SIZE});
    auto& look = *visual.gameObject().AddComponent<ui::ChestVisual>();
    BuildChestLook(visual.transform(), look);
    auto& chest = *root.AddComponent<ui::Chest>();
    chest.chestVisual = &look;
    chest.button = &button;
    chest.chestHidderBig = CHEST_PRIZE_BIG_TEMPLATE;
    chest.chestHidderText = CHEST_PRIZE_TEXT_TEMPLATE;
}

// The prize over an opened chest: a large picture alone, or a picture over its amount.
void BuildPrize(engine::GameObject& root, const bool withAmount) {
    RootRect(root, CHEST_SIZE);
    auto& prize = *root.AddComponent<ui::ChestHidder>();
    // The big form centres a 180 picture at 40. The form with an amount shrinks it to 120 and
    // lifts it to 60, so the picture spans 0 to 120 and the label has room beneath.
    const float size = withAmount ? 120.0f : 180.0f;
    prize.image = &AddEmoji(root.transform(), "Picture", "🪙",
                            {CENTER, {0.0f, withAmount ? 60.0f : 40.0f}, glm::vec2(size)});
    // In the big form text keeps its default, so code that uses a ChestHidder cannot count on a
    // label being there.
    if (withAmount) {
        prize.text = &AddLabel(root.transform(), "Amount", "0",
                               {CENTER, {0.0f, -30.0f}, {240.0f, 90.0f}}, 76.0f, GOLD);
    }
}

void BuildRoomKey(engine::GameObject& root) {
    RootRect(root, {130.0f, 130.0f});
    auto& key = *root.AddComponent<ui::KeyVisual>();
    key.fadeLight = &AddShape(root.transform(), "Light", {CENTER, {}, {130.0f, 130.0f}},
                              glm::vec4(1.0f, 0.86f, 0.3f, 0.45f), 65.0f);
    key.image = &AddEmoji(root.transform(), "Key", "🔑", {CENTER, {}, {100.0f, 100.0f}});
    // Both states use the same picture, so the dark, partly transparent disableColor is what tells
    // a missing key from a held one.
    key.keyEnable = engine::Sprite::Emoji("🔑");
    key.keyDisable = engine::Sprite::Emoji("🔑");
    key.disableColor = glm::vec4(0.16f, 0.12f, 0.30f, 0.75f);
}

void AddNameField(engine::Transform& dock, LeaderboardPlayerSlot& slot) {
    engine::Image& box = AddShape(dock, "NameBox", {CENTER, {}, {300.0f, 78.0f}},
                                  glm::vec4(1.0f, 1.0f, 1.0f, 0.35f), 20.0f);
    // Set explicitly because the box is what the player presses to start editing.
    box.raycastTarget = true;
    engine::Text& label =
        AddLabel(box.transform(), "Name", "", {CENTER, {-20.0f, 0.0f}, {240.0f, 70.0f}}, 50.0f,
                 WHITE, engine::TextAnchor::MiddleLeft);
    auto& field = *box.gameObject().AddComponent<engine::InputField>();
    field.textComponent = &label;
    field.targetGraphic = &box;
    // Takes the limit from the game's own constant, so what can be typed agrees with the rest of
    // the name handling.
    field.characterLimit = game::PLAYER_NAME_LIMIT;
    AddEmoji(box.transform(), "Pencil", "✏️", {{1.0f, 0.5f}, {-34.0f, 0.0f}, {44.0f, 44.0f}});
    slot.m_playerNameEdit = &field;
}

void BuildLeaderboardSlot(engine::GameObject& root) {
    engine::RectTransform& rect = RootRect(root, SLOT_SIZE);
    // Anchored and pivoted at the top centre, an entry's position measures the distance of its top
    // edge from the top of its parent. This fits the slots panel, which has its pivot at the top
    // and no height.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    auto& slot = *root.AddComponent<LeaderboardPlayerSlot>();
    // Eight larger than the background on every side and added before it, so it shows as a gold
    // rim around the row.
    engine::Image& outline = AddShape(root.transform(), "Outline",
                                      {CENTER, {}, SLOT_SIZE + glm::vec2(16.0f)}, GOLD, 40.0f);
    slot.m_Outline = &outline.gameObject();
    slot.m_Background =
        &AddShape(root.transform(), "Background", {CENTER, {}, SLOT_SIZE}, CARD, 34.0f);
    // The row's items are placed from its left edge: the badge covers 10 to 180, the medal 172 to
    // 252, the flag 262 to 338, and the name starts at 340.
    engine::Image& badge =
        AddShape(root.transform(), "RankBadge", {{0.0f, 0.5f}, {95.0f, 0.0f}, {170.0f, 96.0f}},
                 CARD_EDGE, 30.0f);
    slot.m_RankBackground = &badge;
    slot.m_RankTxt =
        &AddLabel(badge.transform(), "Rank", "#1", {CENTER, {}, {160.0f, 80.0f}}, 52.0f, WHITE);
    slot.m_Medal = &AddEmoji(root.transform(), "Medal", "🥇",
                             {{0.0f, 0.5f}, {212.0f, 0.0f}, {80.0f, 80.0f}});
    slot.m_FlagIcon = &AddEmoji(root.transform(), "Flag", "🏳️",
                                {{0.0f, 0.5f}, {300.0f, 0.0f}, {76.0f, 76.0f}});
    slot.m_PlayerName =
        &AddLabel(root.transform(), "Name", "", {{0.0f, 0.5f}, {520.0f, 0.0f}, {360.0f, 80.0f}},
                  52.0f, INK, engine::TextAnchor::MiddleLeft);
    // Removes outline and shadow from this label alone; the rank and score labels keep the look
    // AddLabel gives them.
    slot.m_PlayerName->outlineWidth = 0.0f;
    slot.m_PlayerName->shadowOffset = glm::vec2(0.0f);
    // The editable name covers 350 to 650, inside the plain name's 340 to 700, so only one of the
    // two can be read at a time. The slot holds pointers to both.
    engine::RectTransform& dock =
        AddPanel(root.transform(), "PlayerDock", {{0.0f, 0.5f}, {500.0f, 0.0f}, {300.0f, 90.0f}});
    slot.m_playerDock = &dock.gameObject();
    AddNameField(dock.transform(), slot);
    engine::RectTransform& score =
        AddPanel(root.transform(), "ScoreBox", {{1.0f, 0.5f}, {-110.0f, 0.0f}, {190.0f, 90.0f}});
    slot.m_ScoreDock = &score.gameObject();
    slot.m_Score =
        &AddLabel(score.transform(), "Score", "0", {CENTER, {-24.0f, 0.0f}, {140.0f, 80.0f}}, 52.0f,
                  WHITE, engine::TextAnchor::MiddleRight);
    AddEmoji(score.transform(), "Hand", "👋", {{1.0f, 0.5f}, {-18.0f, 0.0f}, {56.0f, 56.0f}});
    // One sparkle near each upper end of the row, hidden until the slot switches on its validation
    // effects.
    for (const glm::vec2 at : {glm::vec2(-400.0f, 40.0f), glm::vec2(400.0f, 40.0f)}) {
        engine::Image& sparkle =
            AddEmoji(root.transform(), "Sparkle", "✨", {CENTER, at, {70.0f, 70.0f}});
        sparkle.gameObject().SetActive(false);
        slot.m_FXValidation.emplace_back(&sparkle.gameObject());
    }
}

} // namespace

// BuildPrize takes an extra flag, so small lambdas fix its value and give the registry the
// single-argument builder it expects.
void RegisterMetaTemplates() {
    engine::Templates::Register({CHEST_TEMPLATE, BuildChest});
    engine::Templates::Register(
        {CHEST_PRIZE_BIG_TEMPLATE, [](engine::GameObject& root) { BuildPrize(root, false); }});
    engine::Templates::Register(
        {CHEST_PRIZE_TEXT_TEMPLATE, [](engine::GameObject& root) { BuildPrize(root, true); }});
    engine::Templates::Register({ROOM_KEY_TEMPLATE, BuildRoomKey});
    engine::Templates::Register({LEADERBOARD_SLOT_TEMPLATE, BuildLeaderboardSlot});
}

} // namespace content::meta
