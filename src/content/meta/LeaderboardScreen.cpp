/*
 * Builds the leaderboard overlay: a dimmed panel, a board with a title and a masked window for the
 * entries, and a continue button. The board's view receives the slot parent, the slot template's
 * name and the data from MetaAssets; the overlay component on the panel receives the view, the
 * shadow and the button. No entries are created here.
 */
#include "content/meta/MetaAssets.h"
#include "content/meta/MetaScreens.h"
#include "content/meta/MetaTemplates.h"
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/LeaderboardData.h"
#include "game/meta/LeaderboardLayoutView.h"
#include "game/meta/LeaderboardParent.h"
#include "game/system/BackHandler.h"

namespace content::meta {

namespace {

using namespace content::screens;
using game::Palvex::Meta::LeaderboardLayoutView;
using game::Palvex::Meta::LeaderboardParent;

// A row's height plus the gap below it. The 116 repeats the slot template's height and the 14 the
// margin in the leaderboard data, so all three places must agree or the window no longer shows
// whole rows.
constexpr float ROW = 116.0f + 14.0f;
constexpr int ROWS_SHOWN = 9;
// Nine rows of 130 make the viewport 1170 high, and the window adds 20 on each side for 1210.
// Placed 190 below the board's top, it ends at 1400 of the board's 1420.
constexpr glm::vec2 VIEWPORT{960.0f, ROW* ROWS_SHOWN};
constexpr glm::vec2 WINDOW = VIEWPORT + glm::vec2(40.0f);
constexpr glm::vec2 BOARD{1000.0f, 1420.0f};

// The entries scroll inside a masked window; the track starts one row above it, so the row
// the scroll keeps free for the next better rank is out of sight until it slides in.
engine::RectTransform& AddSlotWindow(engine::Transform& board) {
    engine::Image& glass = AddShape(
        board, "Window", {TOP, {0.0f, -190.0f - WINDOW.y * 0.5f}, WINDOW}, DARK_GLASS, 44.0f);
    engine::RectTransform& viewport =
        AddPanel(glass.transform(), "Viewport", {CENTER, {}, VIEWPORT});
    viewport.gameObject().AddComponent<engine::RectMask>();
    engine::RectTransform& track =
        AddPanel(viewport.transform(), "Track", {TOP, {0.0f, ROW}, {VIEWPORT.x, 0.0f}});
    // With the pivot on the top edge, the track's offset of one row is where its content starts,
    // and content can grow downwards without shifting that start.
    track.SetPivot({0.5f, 1.0f});
    engine::RectTransform& slots =
        AddPanel(track.transform(), "Slots", {TOP, {}, {VIEWPORT.x, 0.0f}});
    slots.SetPivot({0.5f, 1.0f});
    return slots;
}

} // namespace

void BuildLeaderboard(const ScreenBuild& build) {
    engine::RectTransform& panel = AddFullPanel(build.root, "Leaderboard");
    auto& overlay = *panel.gameObject().AddComponent<LeaderboardParent>();
    overlay.Shadow = &AddBackdrop(panel.transform(), DIM).gameObject();
    engine::RectTransform& board =
        AddPanel(panel.transform(), "Board", {TOP, {0.0f, -230.0f - BOARD.y * 0.5f}, BOARD});
    auto& view = *board.gameObject().AddComponent<LeaderboardLayoutView>();
    engine::Text& title = AddLabel(board.transform(), "Title", "LEADERBOARD",
                                   {TOP, {0.0f, -90.0f}, {900.0f, 130.0f}}, 100.0f, GOLD);
    build.Translate("leaderboard", title);
    view.m_SlotParent = &AddSlotWindow(board.transform());
    view.m_SlotPrefab = LEADERBOARD_SLOT_TEMPLATE;
    view.m_LeaderboardData = Leaderboard();
    view.m_LeaderboardAnimationData = LeaderboardAnimation();
    view.m_PseudoPool = RivalNames();
    view.m_FlagPool = RivalFlags();
    overlay.View = &view;
    engine::Button& next = AddButton(panel.transform(), "Continue", "CONTINUE",
                                     {BOTTOM, {0.0f, 300.0f}, {620.0f, 170.0f}}, GREEN, GREEN_LIP);
    build.Translate("leaderboard", ButtonLabel(next));
    overlay.ButtonRoot = &next.gameObject();
    overlay.ContinueButton = &next;
    // The panel stays active between boards: back is the board's only while it offers to go on.
    game::BackHandler::AttachPassing(panel.gameObject(), [&next] {
        // Returning false leaves the back press to others, and true claims it. The button must be
        // both visible and interactable, so a press cannot continue past the board early.
        if (!next.gameObject().activeInHierarchy() || !next.interactable) {
            return false;
        }
        next.onClick.Invoke();
        return true;
    });
}

} // namespace content::meta
