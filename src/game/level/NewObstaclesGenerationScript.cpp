/*
 * Lays rows of a single barrier template across the street, as children of this object, and
 * records each piece in the list that is later used to set them on the road. Awake has to run
 * before the first row, since it fills the template array from the three names.
 */
#include "game/level/NewObstaclesGenerationScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "game/core/GCM.h"
#include "game/core/ListExtensions.h"
#include "game/level/ObstacleTuning.h"

#include <spdlog/spdlog.h>

namespace game {

void NewObstaclesGenerationScript::Awake() {
    largeObstacles = {boxesPrefab, fencePrefab0, fencePrefab1};
}

void NewObstaclesGenerationScript::PlaceLargeBarrier(const float zPos, const int type,
                                                     const int preIndx) {
    const bool bonus = GCM::Instance != nullptr && GCM::Instance->bonusMode;
    if (type != 0 && !bonus) {
        return;
    }
    const int count = static_cast<int>(largeObstacles.size());
    if (preIndx >= count) {
        spdlog::warn("PlaceLargeBarrier: no barrier template {}, a random one instead", preIndx);
    }
    // Indices 0 to 2 pick a template directly. Both -1 and 3 end in a random draw, but just 3 is
    // logged as a mistake.
    const int index = preIndx < 0 || preIndx >= count ? engine::Random::Range(0, count) : preIndx;
    const std::string& barrier = largeObstacles[static_cast<size_t>(index)];
    if (barrier.empty()) {
        return;
    }
    auto xs = BARRIER_XS;
    // Shuffles a local copy, so the shared positions keep their order.
    ListExtensions::Shuffle(xs);
    for (const float x : xs) {
        if (engine::GameObject* placedBarrier =
                engine::Instantiate(barrier, glm::vec3(x, 0.0f, zPos),
                                    glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &transform())) {
            placed.emplace_back(placedBarrier);
        }
    }
}

} // namespace game
