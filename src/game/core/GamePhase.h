#pragma once

#include "game/core/GameAction.h"

namespace game {

// The phase of a level attempt, read from and written to the visibility of the main canvas's
// four panels. Without a canvas every panel reads as hidden and writes only touch GCM::Playing.
class GamePhase {
public:
    static bool Menu();
    static void SetMenu(bool shown);
    static bool InGame();
    // Also sets GCM::Playing to `shown`.
    static void SetInGame(bool shown);
    static bool Complete();
    static void SetComplete(bool shown);
    static bool Fail();
    static void SetFail(bool shown);
    static bool IsPaused() { return _isPaused; }
    // Also sets GCM::Playing to the negation.
    static void SetIsPaused(bool paused);

    // Shows the panel of `action` and hides the others; Revive and Settings hide all four and
    // stop the run.
    static void ChangePhase(GameAction action);

private:
    inline static bool _isPaused = false;
};

} // namespace game
