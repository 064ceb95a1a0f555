#pragma once

namespace game {

// Flags derived from the remote record and the level, read by gameplay code.
class AB {
public:
    static bool AdaptiveDifficulty();
    // Gang levels stretch the fever.
    static bool StretchFever();
    static bool NewObstacles();
    static bool EnemyVariety2();
};

} // namespace game
