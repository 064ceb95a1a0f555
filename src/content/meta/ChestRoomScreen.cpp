/*
 * Builds the chest room as a full panel under the build's root: a gradient backdrop, a title, a
 * best-prize banner, a three-column chest grid, a key tray and two buttons. BuildChestRoom makes
 * the panel and passes it to the helpers. The first three return the area component they add, and
 * the view keeps its address; the last stores its buttons in the adapter, which also takes the
 * view, the canvas group and the prizes. Chests and keys appear here only as template names, so
 * those templates must be registered before anything creates them.
 */
#include "content/feedback/FeedbackClips.h"
#include "content/meta/MetaAssets.h"
#include "content/meta/MetaScreens.h"
#include "content/meta/MetaTemplates.h"
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/BestRewardArea.h"
#include "game/meta/ChestArea.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomView.h"
#include "game/meta/KeyArea.h"
#include "game/system/BackHandler.h"

namespace content::meta {

namespace {

using namespace content::screens;
namespace ui = game::Palvex::Meta::RVModules::UI;

// Three cells and two gaps make a grid of 850 by 810. The chest template has the same 250 by 230
// size, so the two have to change together.
constexpr glm::vec2 CHEST_CELL{250.0f, 230.0f};
constexpr glm::vec2 CHEST_GAP{50.0f, 60.0f};
constexpr glm::vec4 ROOM_TOP{0.20f, 0.10f, 0.42f, 0.97f};
constexpr glm::vec4 ROOM_BOTTOM{0.48f, 0.16f, 0.52f, 0.97f};

// The banner holds the component itself, and its picture and amount are children reached through
// pointers. The gem and the "0" are starting values; the prize itself goes to the adapter in
// BuildChestRoom.
ui::BestRewardArea& AddBestPrize(const ScreenBuild& build, engine::Transform& room) {
    engine::Image& banner =
        AddShape(room, "BestPrize", {TOP, {0.0f, -520.0f}, {560.0f, 220.0f}}, DARK_GLASS, 50.0f);
    engine::Text& label = AddLabel(banner.transform(), "Label", "BEST PRIZE",
                                   {TOP, {0.0f, -40.0f}, {500.0f, 70.0f}}, 56.0f, GOLD);
    build.Translate("chestRoom", label);
    auto& best = *banner.gameObject().AddComponent<ui::BestRewardArea>();
    best.image =
        &AddEmoji(banner.transform(), "Picture", "💎", {CENTER, {-90.0f, -30.0f}, {110.0f, 110.0f}});
    best.amount = &AddLabel(banner.transform(), "Amount", "0",
                            {CENTER, {70.0f, -30.0f}, {220.0f, 100.0f}}, 84.0f, WHITE);
    return best;
}

// Leaves the grid empty: the area gets the chest template's name and the grid as the parent to
// fill. With the column count fixed at three, the nine chests of ROOM_CHESTS form three rows,
// which is what the height in size allows for.
ui::ChestArea& AddChestGrid(engine::Transform& room) {
    const glm::vec2 size = CHEST_CELL * 3.0f + CHEST_GAP * 2.0f;
    engine::RectTransform& grid = AddPanel(room, "Chests", {CENTER, {0.0f, 40.0f}, size});
    auto& layout = *grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    layout.cellSize = CHEST_CELL;
    layout.spacing = CHEST_GAP;
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& area = *grid.gameObject().AddComponent<ui::ChestArea>();
    area.chest = CHEST_TEMPLATE;
    area.chestGrid = &grid.transform();
    return area;
}

// The component sits on the inner row rather than the tray, so keys parented to its object fall
// under the horizontal layout. Three 130-wide keys with two gaps of 24 take 438 of the row's 480.
ui::KeyArea& AddKeyRow(engine::Transform& room) {
    engine::Image& tray =
        AddShape(room, "KeyTray", {BOTTOM, {0.0f, 560.0f}, {520.0f, 160.0f}}, DARK_GLASS, 80.0f);
    engine::RectTransform& row = AddPanel(tray.transform(), "Keys", {CENTER, {}, {480.0f, 130.0f}});
    auto& layout = *row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 24.0f;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& keys = *row.gameObject().AddComponent<ui::KeyArea>();
    keys.keyPrefab = ROOM_KEY_TEMPLATE;
    return keys;
}

// Needs the adapter to exist already, since both buttons are handed to it. No click handler is
// attached here.
void AddButtons(const ScreenBuild& build, engine::Transform& room,
                game::ChestRoomAdapter& adapter) {
    engine::Button& more = AddButton(room, "MoreKeys", "+3 KEYS",
                                     {BOTTOM, {0.0f, 330.0f}, {620.0f, 170.0f}}, GREEN, GREEN_LIP);
    engine::Text& label = ButtonLabel(more);
    build.Translate("chestRoom", label);
    // Moves the label right and narrows it to make room for the clapper picture on the left: the
    // text box now runs from -160 to 260 inside a button reaching from -310 to 310.
    label.rectTransform()->SetAnchoredPosition({50.0f, 4.0f});
    label.rectTransform()->SetSizeDelta({420.0f, 130.0f});
    AddEmoji(more.targetGraphic->transform(), "Video", "🎬",
             {CENTER, {-200.0f, 6.0f}, {100.0f, 100.0f}});
    engine::Button& leave = AddButton(room, "NoThanks", "NO, THANKS",
                                      {BOTTOM, {0.0f, 160.0f}, {420.0f, 110.0f}}, RED, RED_LIP);
    build.Translate("completeScreen", ButtonLabel(leave));
    // Both buttons start hidden. The back handler below tests the leave button's visibility, so
    // back does nothing in the room until that button is shown.
    more.gameObject().SetActive(false);
    leave.gameObject().SetActive(false);
    adapter.rvButton = &more;
    adapter.noThanksButton = &leave;
    // Back leaves only where "no thanks" would; chests still to open keep the room.
    game::BackHandler::Attach(room.gameObject(), [&leave] {
        if (leave.gameObject().activeInHierarchy() && leave.interactable) {
            leave.onClick.Invoke();
        }
    });
}

} // namespace

void BuildChestRoom(const ScreenBuild& build) {
    engine::RectTransform& room = AddFullPanel(build.root, "ChestRoom");
    auto& group = *room.gameObject().AddComponent<engine::CanvasGroup>();
    engine::Image& backdrop = AddBackdrop(room.transform(), ROOM_TOP);
    backdrop.gradientBottom = ROOM_BOTTOM;
    engine::Text& title = AddLabel(room.transform(), "Title", "CHEST ROOM",
                                   {TOP, {0.0f, -330.0f}, {900.0f, 120.0f}}, 100.0f, GOLD);
    auto& view = *room.gameObject().AddComponent<ui::ChestRoomView>();
    build.Translate("chestRoom", title);
    view.bestRewardArea = &AddBestPrize(build, room.transform());
    view.chestArea = &AddChestGrid(room.transform());
    view.keyArea = &AddKeyRow(room.transform());
    view.keysMax = ROOM_KEYS;
    view.chestsMax = ROOM_CHESTS;
    const feedback::FeedbackClips& clips = feedback::Clips();
    view.ChestOpenSound._Clip = clips.boxFall;
    view.ChestOpenSound._Volume = 0.7f;
    view.BigGemSound._Clip = clips.bigCoinsCollect;
    auto& adapter = *room.gameObject().AddComponent<game::ChestRoomAdapter>();
    adapter.canvasGroup = &group;
    adapter.chestRoomView = &view;
    // Eight ordinary prizes and one best prize add up to the nine chests set in chestsMax.
    // Changing either the list or ROOM_CHESTS alone breaks that match.
    adapter.defaultRewards = ChestPrizes();
    adapter.defaultBestReward = BestChestPrize();
    AddButtons(build, room.transform(), adapter);
}

} // namespace content::meta
