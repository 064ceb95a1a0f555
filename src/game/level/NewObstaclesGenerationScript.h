#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The barrier placer on the level builder's object: rows of crates or fences across the street,
// behind the jump ramps and on the bonus course.
class NewObstaclesGenerationScript : public engine::Component {
public:
    // Template names.
    std::string boxesPrefab;
    std::string fencePrefab0;
    std::string fencePrefab1;
    std::array<std::string, 3> largeObstacles;
    // Every barrier placed, for setting them on the road once it is built.
    std::vector<engine::Ref<engine::GameObject>> placed;

    // A row of four barriers at `zPos` from template `preIndx` (a random one below 0). Only
    // `type` 0 places a row, except on a bonus level, where every type does.
    void PlaceLargeBarrier(float zPos, int type, int preIndx);

    void Awake() override;
};

} // namespace game
