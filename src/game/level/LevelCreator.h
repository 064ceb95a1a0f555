#pragma once

#include "engine/core/Component.h"

namespace game {

// Builds a level from an authored template when one exists for the level index. No templates
// are authored yet, so every level is generated.
class LevelCreator : public engine::Component {
public:
    // True when a template was built from startZ; newZ is then where it ends.
    bool CreateLevelPrefab(float /*startZ*/, int /*levelIndex*/, float& /*newZ*/) { return false; }
};

} // namespace game
