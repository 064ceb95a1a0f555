#pragma once

namespace game {

class LevelScript;

// The allies that wait along a gang level's street for the player to run into them.
class WaitingAllies {
public:
    // A short row across the street at the builder's z, facing the player; moves z past it.
    static void PlaceRow(LevelScript& level);
};

} // namespace game
