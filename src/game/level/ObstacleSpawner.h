#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class LevelScript;

// What an obstacle section holds before it is placed.
struct ObstacleSectionPlan {
    float spacing = 0.0f;
    // Slot codes in the order they are placed (saw, glove or ramp).
    std::vector<int> slots;
    // The slot a booster follows, or -1.
    int boosterSlot = -1;
};

// Builds the obstacle sections between and after the crowd sections: saws, spring gloves and
// jump ramps in slots, boosters along the way and now and then a hiding box behind a saw.
class ObstacleSpawner {
public:
    explicit ObstacleSpawner(LevelScript& level) : level_(level) {}

    // One section at the level's cursor.
    void MakeObstacles();
    // The slots and spacing of the next section, drawn from the global generator.
    ObstacleSectionPlan PlanSection() const;

    void MakeCutter();
    void MakeHiddenBox(float posiX);
    void MakeSpringGlove(bool green);
    void MakeJumpRamp();

private:
    engine::GameObject* PlaceSaw(float x, float z, bool moving, float scale, float startDir,
                                 float spanMult, float speed) const;
    void MakeGangCutters();
    void MakeSawPair();
    // Returns where across the street it stands.
    float MakeStaticSaw();
    void MakeWall();
    void MakePoliceLine();
    void PlaceBooster(float x, float z) const;
    static bool BossLevel();
    static bool GangLevel();

    LevelScript& level_;
};

} // namespace game
