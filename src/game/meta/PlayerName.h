#pragma once

#include <string>
#include <string_view>

namespace game {

// Code points a player name may hold: the board's name area fits this many.
inline constexpr int PLAYER_NAME_LIMIT = 16;
inline constexpr const char* PLAYER_NAME_FALLBACK = "You";

// A name as the board shows it: valid UTF-8 without control characters, trimmed, at most
// PLAYER_NAME_LIMIT code points; the default when nothing is left.
std::string SanitizedPlayerName(std::string_view text);

} // namespace game
