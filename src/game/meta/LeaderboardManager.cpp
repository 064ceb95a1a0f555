/*
 * Links the slap count of a level to the board and to the screen that follows it. Awake registers
 * the manager and fills the hooks through which the player and canvas code reach it. DoSlap counts
 * up during play; ShowLeaderboard then adds the count to the stored total and opens the board with
 * the old and new totals. AfterTheBoard runs when the board closes, or at once if there is none,
 * and picks the next screen.
 */
#include "game/meta/LeaderboardManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/CanvasScript.h"
#include "game/core/GamePhase.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/meta/LeaderboardParent.h"
#include "game/meta/LeaderboardTuning.h"
#include "game/meta/StoredCount.h"
#include "game/player/PlayerScript.h"

#include <algorithm>

namespace game {

namespace {

using Palvex::Meta::LeaderboardParent;

// Set once, each reaching the live owner, so a scene without one falls back.
void FillHooks() {
    if (!PlayerScript::actions.slapStarted) {
        PlayerScript::actions.slapStarted = [] {
            if (LeaderboardManager* manager = LeaderboardManager::Instance()) {
                manager->DoSlap();
            }
        };
    }
    ScreenFlowHooks& hooks = CanvasScript::hooks;
    if (!hooks.showLeaderboard) {
        hooks.showLeaderboard = [] {
            if (LeaderboardManager* manager = LeaderboardManager::Instance()) {
                manager->ShowLeaderboard();
            } else if (CanvasScript::Instance != nullptr) {
                CanvasScript::Instance->ShowChestRoom();
            }
        };
    }
    if (!hooks.hideLeaderboardChrome) {
        hooks.hideLeaderboardChrome = [] {
            if (LeaderboardParent* board = LeaderboardParent::Instance()) {
                board->HideChrome();
            }
        };
    }
}

} // namespace

LeaderboardManager* LeaderboardManager::Instance() {
    // The scene is searched only while no live manager is registered, for instance when this is
    // called before Awake has run.
    if (!instance_ && engine::World::HasCurrent()) {
        instance_ = engine::World::Current().FindObjectOfType<LeaderboardManager>();
    }
    return instance_.Get();
}

void LeaderboardManager::Awake() {
    instance_ = this;
    FillHooks();
}

void LeaderboardManager::OnDestroy() {
    // Only the registered manager clears the reference, so an older one destroyed late does not
    // unregister its successor.
    if (instance_ == this) {
        instance_.Reset();
    }
}

int LeaderboardManager::TotalSlap() {
    return ReadClampedInt(LEADERBOARD_PREF, 0, 0, LeaderboardTuning::MOST_SLAPS);
}

void LeaderboardManager::DoSlap() {
    ++_sessionSlap;
}

void LeaderboardManager::ShowLeaderboard() {
    const int previous = TotalSlap();
    // The total stops at MOST_SLAPS, the same limit TotalSlap applies when reading it back.
    const int next = std::min(previous + _sessionSlap, LeaderboardTuning::MOST_SLAPS);
    // The total is saved before the board opens, so leaving the game during the animation does not
    // lose the level's slaps.
    engine::PlayerPrefs::SetInt(LEADERBOARD_PREF, next);
    GamePhase::SetComplete(false);
    LeaderboardParent* board = LeaderboardParent::Instance();
    if (board == nullptr) {
        AfterTheBoard();
        return;
    }
    // The callback captures nothing and calls a static method, so it does not depend on this
    // manager still existing when the board closes.
    board->Show(previous, next, LeaderboardTuning::BOARD_PLAYER_NAME, std::nullopt,
                [] { AfterTheBoard(); });
}

void LeaderboardManager::AfterTheBoard() {
    CanvasScript* canvas = CanvasScript::Instance;
    if (canvas == nullptr) {
        return;
    }
    if (!RemoteConfigsLoader::ABTestRemoteConfig.ShopSkinProgression) {
        canvas->ShowChestRoom();
        return;
    }
    canvas->OpenProgressReward();
    // The board may be absent here, as this also runs when none was found, and its button root may
    // be unset, so both are checked.
    if (LeaderboardParent* board = LeaderboardParent::Instance(); board && board->ButtonRoot) {
        board->ButtonRoot->SetActive(false);
    }
}

} // namespace game
