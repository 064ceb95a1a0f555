/*
 * Builds the quit prompt and the pause panel, and connects the back key to both. Each dialog has
 * an active holder carrying its component and an inner panel that starts hidden, which the
 * component receives as a pointer. The back key lives on an object outside the canvas, and
 * handlers attached to the menu and in-game screens reach the dialogs through their static
 * Instance pointers. Those two screens must be built before the back key, or their handlers are
 * skipped.
 */
#include "content/screens/SystemScreens.h"

#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasScript.h"
#include "game/system/BackHandler.h"
#include "game/system/BackKeyScript.h"
#include "game/system/PauseScreen.h"
#include "game/system/QuitPrompt.h"

namespace content::screens {

namespace {

constexpr const char* GROUP = "system";

} // namespace

void BuildQuitPrompt(const ScreenBuild& build) {
    engine::RectTransform& holder = AddFullPanel(build.root, "QuitPrompt");
    auto& prompt = *holder.gameObject().AddComponent<game::QuitPrompt>();
    engine::RectTransform& popup = AddFullPanel(holder.transform(), "Popup");
    // The component gets the inner popup, not its own object, so hiding the popup leaves the
    // component active.
    prompt.Popup = &popup.gameObject();
    AddBackdrop(popup.transform(), DIM);
    engine::RectTransform& card =
        AddCard(popup.transform(), "Card", {CENTER, {0.0f, 0.0f}, {860.0f, 720.0f}});
    AddEmoji(card.transform(), "Icon", "🚪", {TOP, {0.0f, -150.0f}, {180.0f, 180.0f}});
    engine::Text& title = AddLabel(card.transform(), "Title", "Quit?",
                                   {TOP, {0.0f, -330.0f}, {700.0f, 130.0f}}, 110.0f, WHITE);
    build.Translate(GROUP, title);
    engine::Button& yes = AddButton(card.transform(), "Yes", "YES",
                                    {BOTTOM, {-200.0f, 150.0f}, {340.0f, 150.0f}}, RED, RED_LIP);
    yes.onClick.Subscribe([&prompt] { prompt.OnYes(); });
    build.Translate(GROUP, ButtonLabel(yes));
    engine::Button& no = AddButton(card.transform(), "No", "NO",
                                   {BOTTOM, {200.0f, 150.0f}, {340.0f, 150.0f}}, GREEN, GREEN_LIP);
    no.onClick.Subscribe([&prompt] { prompt.OnNo(); });
    build.Translate(GROUP, ButtonLabel(no));
    // Back counts as NO, so pressing the key again while the prompt is open never confirms
    // quitting.
    game::BackHandler::Attach(popup.gameObject(), [&prompt] { prompt.OnNo(); });
    popup.gameObject().SetActive(false);
}

void BuildPausePanel(const ScreenBuild& build) {
    engine::RectTransform& holder = AddFullPanel(build.root, "Pause");
    auto& pause = *holder.gameObject().AddComponent<game::PauseScreen>();
    engine::RectTransform& panel = AddFullPanel(holder.transform(), "Panel");
    pause.Panel = &panel.gameObject();
    AddBackdrop(panel.transform(), DIM);
    AddEmoji(panel.transform(), "Icon", "⏸️", {CENTER, {0.0f, 560.0f}, {220.0f, 220.0f}});
    engine::Text& title = AddLabel(panel.transform(), "Title", "PAUSED",
                                   {CENTER, {0.0f, 330.0f}, {900.0f, 170.0f}}, 150.0f, WHITE);
    build.Translate(GROUP, title);
    engine::Button& resume =
        AddButton(panel.transform(), "Resume", "RESUME", {CENTER, {0.0f, -60.0f}, {620.0f, 190.0f}},
                  GREEN, GREEN_LIP);
    resume.onClick.Subscribe([&pause] { pause.Resume(); });
    build.Translate(GROUP, ButtonLabel(resume));
    pause.ResumeButton = &resume.gameObject();
    // The countdown is centred on the same point as the resume button, {0, -60}, so the two would
    // overlap if shown together; it starts empty and hidden.
    pause.Countdown = &AddLabel(panel.transform(), "Countdown", "",
                                {CENTER, {0.0f, -60.0f}, {400.0f, 300.0f}}, 260.0f, GOLD);
    pause.Countdown->gameObject().SetActive(false);
    // Back on the open pause panel does what the resume button does.
    game::BackHandler::Attach(panel.gameObject(), [&pause] { pause.Resume(); });
    panel.gameObject().SetActive(false);
}

void BuildBackKey(const ScreenBuild& build) {
    game::CanvasScript& flow = build.canvas;
    // Outside the main canvas: the shop hides that canvas while it is open.
    engine::World::Current().CreateGameObject("BackKey")->AddComponent<game::BackKeyScript>();
    // An unset screen is passed over without an error, and the key then gets no handler for it.
    if (flow.Menu) {
        game::BackHandler::Attach(*flow.Menu, [] {
            // The prompt is looked up at each press, not captured, so it may be built after this
            // handler and its absence is harmless.
            if (game::QuitPrompt::Instance != nullptr) {
                game::QuitPrompt::Instance->Show();
            }
        });
    }
    if (flow.InGame) {
        // Only a run in progress pauses; on the run's other moments the key does nothing.
        game::BackHandler::AttachPassing(*flow.InGame, [] {
            // The handler reports whether a pause really began: false when there is no pause
            // screen or when Pause itself returns false.
            return game::PauseScreen::Instance != nullptr && game::PauseScreen::Instance->Pause();
        });
    }
}

} // namespace content::screens
