#pragma once

namespace game::LeaderboardTuning {

inline constexpr const char* PLAYER_RANK_PREF = "LeaderboardPlayerRank";
inline constexpr const char* SHOW_EVENT = "show_leaderboard";
inline constexpr const char* HIDE_EVENT = "hide_leaderboard";
inline constexpr const char* EVENT_TYPE = "custom";
// The name the board is opened with; the player's entry shows the stored name instead.
inline constexpr const char* BOARD_PLAYER_NAME = "you";
inline constexpr float BUTTON_DELAY = 1.0f;
inline constexpr float TOP_RANK_WAIT = 1.5f;
inline constexpr float SETTLE_WAIT = 0.3f;
// One pulse every tenth of the places climbed.
inline constexpr float HAPTIC_SHARE = 0.1f;
// Steps shorten towards the start of the climb by this power of the steps still to go.
inline constexpr float STEP_TIME_POWER = 1.3f;
// Beyond what any play reaches; a stored total outside 0..this was not written by the game.
inline constexpr int MOST_SLAPS = 1'000'000'000;

} // namespace game::LeaderboardTuning
