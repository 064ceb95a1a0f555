#pragma once

#include <memory>
#include <vector>

namespace game {

class PlayerScript;
struct AllySpot;

// The gang's formation and its start.
class GangFormation {
public:
    // 24 places: four beside the player, then rows of five, each 1.5 further back.
    static std::vector<std::shared_ptr<AllySpot>> MakeAllySpots();
    // Builds the formation and, unless the player was revived, its first four allies.
    static void SpawnGang(PlayerScript& player);
};

} // namespace game
