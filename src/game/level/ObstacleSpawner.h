#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class LevelScript;
class RoadCreator;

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
    void PlaceBooster(float x, float z);

    // The road rolls: once it is built, everything placed on the street is set on its surface.
    void SettleOnRoad(const RoadCreator& road);
    // The road's height at `z` along its row points; 0 without any.
    static float RoadHeightAt(const std::vector<glm::vec3>& rows, float z);

private:
    engine::GameObject* PlaceSaw(float x, float z, bool moving, float scale, float startDir,
                                 float spanMult, float speed);
    void MakeGangCutters();
    void MakeSawPair();
    // Returns where across the street it stands.
    float MakeStaticSaw();
    void MakeWall();
    void MakePoliceLine();
    engine::GameObject* Place(const std::string& templateName, glm::vec3 position,
                              glm::quat rotation);
    static bool BossLevel();
    static bool GangLevel();

    LevelScript& level_;
    std::vector<engine::Ref<engine::GameObject>> placed_;
};

} // namespace game
