#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// One authored level: the template to build, the level index it is for and its length.
struct BoxLevel {
    std::string prefab;
    int Level = 0;
    float Size = 0.0f;
};

// Builds a level from an authored template when one exists for the level index. Templates are
// only used for the hiding-box levels, with the Cardboard flag.
class LevelCreator : public engine::Component {
public:
    std::vector<BoxLevel> BoxLevelsPrefab;

    // True when a template was built from startZ; newZ is then where it ends, else startZ.
    bool CreateLevelPrefab(float startZ, int levelIndex, float& newZ);
    // Builds the list in use once: every authored level with the flag, none without it.
    void SetupList();

private:
    std::optional<std::vector<BoxLevel>> _currentLevels;
};

} // namespace game
