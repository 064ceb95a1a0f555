/*
 * Looks up an authored template for a level index, builds it at the given z and reports where it
 * ends. The list it searches is settled on the first request, and a false result leaves the end at
 * the start.
 */
#include "game/environment/LevelCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/environment/LevelPrefab.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace game {

void LevelCreator::SetupList() {
    if (_currentLevels) {
        return;
    }
    // An engaged but empty list still counts as set up, so the flag is read once and later changes
    // to it have no effect.
    _currentLevels.emplace();
    if (RemoteConfigsLoader::ABTestRemoteConfig.Cardboard) {
        *_currentLevels = BoxLevelsPrefab;
    }
}

bool LevelCreator::CreateLevelPrefab(const float startZ, const int levelIndex, float& newZ) {
    newZ = startZ;
    SetupList();
    // With duplicate entries for a level, the first one wins.
    const auto found =
        std::find_if(_currentLevels->begin(), _currentLevels->end(),
                     [levelIndex](const BoxLevel& level) { return level.Level == levelIndex; });
    if (found == _currentLevels->end()) {
        return false;
    }
    engine::GameObject* root = engine::Instantiate(found->prefab, glm::vec3(0.0f, 0.0f, startZ));
    if (root == nullptr) {
        spdlog::warn("LevelCreator: the template '{}' of level {} does not exist; the level is "
                     "generated instead",
                     found->prefab, levelIndex);
        return false;
    }
    auto* prefab = root->GetComponent<LevelPrefab>();
    if (prefab == nullptr) {
        prefab = root->AddComponent<LevelPrefab>();
    }
    // The list entry overrides whatever the template carried. With startZ 20 and Size 150, newZ
    // becomes 170.
    prefab->Level = found->Level;
    prefab->Size = found->Size;
    newZ = startZ + found->Size;
    return true;
}

} // namespace game
