/*
 * Maps the phases of a level onto four canvas panels: getters go through IsShown and setters
 * through Show, with a pointer to member picking the panel. The canvas is looked up anew on each
 * call, so nothing here holds on to one that has been replaced. SetInGame and SetIsPaused both
 * write GCM::Playing, so the later of the two calls decides it.
 */
#include "game/core/GamePhase.h"

#include "engine/core/GameObject.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"

namespace game {

namespace {

using Panel = engine::Ref<engine::GameObject> CanvasScript::*;

bool IsShown(const Panel panel) {
    const CanvasScript* canvas = CanvasScript::Instance;
    if (canvas == nullptr) {
        return false;
    }
    const engine::GameObject* object = (canvas->*panel).Get();
    return object != nullptr && object->activeSelf();
}

void Show(const Panel panel, const bool shown) {
    const CanvasScript* canvas = CanvasScript::Instance;
    if (canvas == nullptr) {
        return;
    }
    if (engine::GameObject* object = (canvas->*panel).Get()) {
        object->SetActive(shown);
    }
}

} // namespace

bool GamePhase::Menu() {
    return IsShown(&CanvasScript::Menu);
}

void GamePhase::SetMenu(const bool shown) {
    Show(&CanvasScript::Menu, shown);
}

bool GamePhase::InGame() {
    return IsShown(&CanvasScript::InGame);
}

void GamePhase::SetInGame(const bool shown) {
    Show(&CanvasScript::InGame, shown);
    GCM::Playing = shown;
}

bool GamePhase::Complete() {
    return IsShown(&CanvasScript::Complete);
}

void GamePhase::SetComplete(const bool shown) {
    Show(&CanvasScript::Complete, shown);
}

bool GamePhase::Fail() {
    return IsShown(&CanvasScript::Fail);
}

void GamePhase::SetFail(const bool shown) {
    Show(&CanvasScript::Fail, shown);
}

void GamePhase::SetIsPaused(const bool paused) {
    _isPaused = paused;
    GCM::Playing = !paused;
}

void GamePhase::ChangePhase(const GameAction action) {
    // Each setter receives its own comparison, so at most one panel is turned on; for Complete,
    // SetInGame(false) also clears GCM::Playing.
    SetMenu(action == GameAction::Menu);
    SetInGame(action == GameAction::InGame);
    SetComplete(action == GameAction::Complete);
    SetFail(action == GameAction::Fail);
}

} // namespace game
