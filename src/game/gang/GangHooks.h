#pragma once

namespace game {

// Where the player and the chasers reach the gang: its start, the booster's running pose, and
// the allies a chaser may leap at.
class GangHooks {
public:
    static void Install();
};

} // namespace game
