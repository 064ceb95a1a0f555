#include "game/environment/LevelPrefab.h"

#include "engine/core/GameObject.h"
#include "game/level/ObstacleSpawner.h"
#include "game/level/RoadCreator.h"

namespace game {

void LevelPrefab::Start() {
    const RoadCreator* road = RoadCreator::Instance;
    if (road == nullptr || road->points.empty()) {
        return;
    }
    // The pieces were laid out on a flat street; the road rolls, so each one is lifted by the
    // road's height under it.
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::Transform* piece = transform().GetChild(i);
        glm::vec3 position = piece->position();
        position.y += ObstacleSpawner::RoadHeightAt(road->points, position.z);
        piece->SetPosition(position);
    }
}

} // namespace game
