#pragma once

#include "game/meta/RewardInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game::Palvex::Meta {
struct LeaderboardAnimationData;
struct LeaderboardData;
} // namespace game::Palvex::Meta

namespace content::meta {

// The board's shape, rank curve, colours and medals, shared for the whole process.
std::shared_ptr<const game::Palvex::Meta::LeaderboardData> Leaderboard();
std::shared_ptr<const game::Palvex::Meta::LeaderboardAnimationData> LeaderboardAnimation();
// The rivals' names and flags.
const std::vector<std::string>& RivalNames();
std::vector<engine::Sprite> RivalFlags();

// The chest room's ordinary prizes and its best prize.
std::vector<game::RewardInfo> ChestPrizes();
game::RewardInfo BestChestPrize();
inline constexpr int ROOM_CHESTS = 9;
inline constexpr int ROOM_KEYS = 3;

} // namespace content::meta
