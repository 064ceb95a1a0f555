#pragma once

#include <glm/glm.hpp>

namespace game {

class LevelScript;
enum class CrowdSlot : int;

// Builds the level's crowd sections: each slot along z holds one small pattern of pedestrians,
// and every pattern advances the level's cursor as it goes.
class CrowdSpawner {
public:
    static constexpr float COUPLE_HALF_GAP = 0.8f;
    static constexpr float LINE_EDGE_MARGIN = 0.5f;
    static constexpr int LINE_COUNT = 8;
    static constexpr int FILE_COUNT = 4;
    // The slot loop passes a centre off any road, which asks for a random one.
    static constexpr float RANDOM_COUPLE_CENTRE = -10.0f;

    explicit CrowdSpawner(LevelScript& level) : level_(level) {}

    void MakePedestrians(bool makeSpree);
    void MakeSlot(CrowdSlot slot);

    void MakeSinglePedestrian();
    void MakeCouplePedestrian(float xCentre);
    void MakePackOfPeds();
    void MakeSingleCyclist();
    void MakeSingleCop();
    void MakeSingleAthleticPedestrian();
    void MakeDoubleSpree();
    void MakeNewPackOfPeds();

    // The new-pack variant for the level: 0 groups, 1 zigzag, 2 crowd of twenty.
    int DrawNewPackVariant() const;

private:
    void MakeLine();
    void MakeFile();
    void MakeGroupsAcross(bool pairs, float direction, float side);
    void MakeZigzag(bool pairs, float direction, float side);
    void MakeCrowd();
    // Two pedestrians at a and b, facing each other.
    void MakeFacingPair(glm::vec3 a, glm::vec3 b);
    float HalfWidth() const;

    LevelScript& level_;
};

} // namespace game
