#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Counts the slaps of the level into the lifetime total and opens the board after a win.
class LeaderboardManager : public engine::Component {
public:
    static constexpr const char* LEADERBOARD_PREF = "LeaderboardSlapPref";

    // The registered manager, else the first one in the scene; null without one.
    static LeaderboardManager* Instance();

    // Slaps started in this level.
    int _sessionSlap = 0;

    // The stored lifetime total, read as 0 or more.
    static int TotalSlap();
    void DoSlap();
    void ShowLeaderboard();

    void Awake() override;
    void OnDestroy() override;

private:
    static void AfterTheBoard();

    // A reference that lapses with its object, so a world torn down leaves none behind.
    inline static engine::Ref<LeaderboardManager> instance_;
};

} // namespace game
