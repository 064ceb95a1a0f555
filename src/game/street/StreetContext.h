#pragma once

#include <string>

namespace game {

class LevelScript;
class PlayerScript;

// What a pedestrian reads of the live player and the level; each read copes with either
// being absent (before the level is built, after the player died, in small test scenes).
class StreetContext {
public:
    static PlayerScript* Player();
    // The player's run speed per frame at 60 frames per second; 0 without a player.
    static float PlayerSpeed();
    // False without a player.
    static bool PlayerZ(float& z);
    // False without a level.
    static bool StreetLength(float& length);
    static void CountPedestrian();
    // The level's template name in `field` when it names one, else `fallback`.
    static std::string LevelTemplate(std::string LevelScript::*field, const char* fallback);
};

} // namespace game
