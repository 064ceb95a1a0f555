/*
 * Places two lanes of randomly chosen cars along the scenery, then moves them every frame, the
 * left lane toward smaller z and the right toward larger. The placing step fills the two car lists
 * that the routine walks, so it runs before the routine starts. A car leaving one end of the
 * stretch reappears at the other, so the same cars serve throughout.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/random/Random.h"
#include "game/environment/EnvScript.h"
#include "game/environment/EnvTuning.h"

namespace game {

void EnvScript::MakeTraffic() {
    // Without templates the pick in MakeLane would index an empty list.
    if (carPrefabs.empty()) {
        return;
    }
    MakeLane(-TRAFFIC_LANE_X, 0.0f, leftLaneCars);
    MakeLane(TRAFFIC_LANE_X, 180.0f, rightLaneCars);
    StartRoutine(MoveTraffic());
}

void EnvScript::MakeLane(const float x, const float yaw,
                         std::vector<engine::Ref<engine::Transform>>& lane) {
    const glm::quat rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f));
    const float end = SceneryEnd();
    float z = TRAFFIC_FIRST_Z;
    // Each gap is at least 30, so z reaches the end; the cap bounds the number of cars if the end
    // is very far.
    for (int i = 0; i < MAX_LAYER_PLACEMENTS && z < end; ++i) {
        const std::string& prefab =
            carPrefabs[static_cast<size_t>(random_.Range(0, static_cast<int>(carPrefabs.size())))];
        if (engine::GameObject* car =
                engine::Instantiate(prefab, glm::vec3(x, TRAFFIC_Y, z), rotation, &transform())) {
            lane.emplace_back(&car->transform());
        }
        z += random_.Range(TRAFFIC_GAP_MIN, TRAFFIC_GAP_MAX);
    }
}

engine::Routine EnvScript::MoveTraffic() {
    const float end = SceneryEnd();
    while (true) {
        for (const engine::Ref<engine::Transform>& car : leftLaneCars) {
            // A car destroyed since placement is skipped.
            if (engine::Transform* moved = car.Get()) {
                glm::vec3 position = moved->position();
                position.z -= TRAFFIC_STEP;
                // A car at -10 steps to -10.2, passes the near limit and jumps to the far end.
                if (position.z < TRAFFIC_FIRST_Z) {
                    position.z = end;
                }
                moved->SetPosition(position);
            }
        }
        for (const engine::Ref<engine::Transform>& car : rightLaneCars) {
            if (engine::Transform* moved = car.Get()) {
                glm::vec3 position = moved->position();
                position.z += TRAFFIC_STEP;
                if (position.z > end) {
                    position.z = TRAFFIC_FIRST_Z;
                }
                moved->SetPosition(position);
            }
        }
        co_await engine::NextFrame();
    }
}

} // namespace game
