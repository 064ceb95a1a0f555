#pragma once

#include <functional>

namespace game {

class PlayerScript;

// The player's calls into the classes built around it: slapping, boosts, death and finish,
// the allies and the freeze offer. The owner of each fills its hook when it exists; an empty hook
// is skipped, so the run works without them.
struct PlayerHooks {
    // The slap scan of one frame.
    std::function<void()> slapScan;
    // Turns the glove bones while hooking; runs every frame, dead or alive.
    std::function<void()> turnGloves;
    // Crossing the finish z; acts only once however often it is called.
    std::function<void()> crossedLine;
    // The "M" key while hiding.
    std::function<void()> exitBox;
    // Builds the ally formation and the crown of a gang level.
    std::function<void(PlayerScript&)> spawnGang;
    // The sprint and fever visuals that follow a new boost fraction.
    std::function<void(PlayerScript&)> boostChanged;
    // The freeze offer's button.
    std::function<void(bool show)> toggleFreezeButton;
};

} // namespace game
