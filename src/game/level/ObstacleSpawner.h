#pragma once

namespace game {

class LevelScript;

// Builds the obstacle sections (saws, gloves, ramps, hiding boxes). Not built yet: a section
// places nothing and leaves the cursor where it is.
class ObstacleSpawner {
public:
    explicit ObstacleSpawner(LevelScript& level) : level_(level) {}

    void MakeObstacles() {}

private:
    [[maybe_unused]] LevelScript& level_;
};

} // namespace game
