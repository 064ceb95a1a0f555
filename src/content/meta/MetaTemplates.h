#pragma once

namespace content::meta {

inline constexpr const char* CHEST_TEMPLATE = "MetaChest";
inline constexpr const char* CHEST_PRIZE_BIG_TEMPLATE = "MetaChestPrizeBig";
inline constexpr const char* CHEST_PRIZE_TEXT_TEMPLATE = "MetaChestPrizeText";
inline constexpr const char* ROOM_KEY_TEMPLATE = "MetaRoomKey";
inline constexpr const char* LEADERBOARD_SLOT_TEMPLATE = "MetaLeaderboardSlot";

// The chest room's chests, prizes and keys, and the board's entry.
void RegisterMetaTemplates();

} // namespace content::meta
