#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"
#include "game/economy/KeyCurve.h"

#include <string>
#include <vector>

namespace game {

// One upgrade: a level stored per ID, a price per level from a curve whose last key is the
// top level, and a value that grows linearly with the level. Shared by every scene, so its
// level and events outlive scene loads.
class IncrementalConfig {
public:
    static constexpr const char* LEVEL_STR = "PalvexIncrementalLevel";

    std::string ID;
    engine::Sprite Icon;
    // A baked copy of the curve for reading at a glance; the rules price from the curve.
    std::vector<int> Prices;
    KeyCurve PricesCurve;
    float MinValue = 1.0f;
    // Gained per level as a fraction of MinValue, not compounded.
    float PercentPerLevel = 0.1f;
    engine::AudioClipPtr Sound;
    engine::Event<> OnValueChanged;
    engine::Event<> OnLevelUp;

    int MaxLevel() const;
    int CurrentLevel() const { return _currentLevel; }
    bool AtMaxLevel() const { return _currentLevel >= MaxLevel() - 1; }
    void Init();
    float Evaluate(int levelOffset) const;
    int UpgradeCost() const;
    bool CanUpgrade() const;
    // Raises the level by one (up to the top); the caller takes the coins.
    void Upgrade();
    void SetToArray();

private:
    std::string StoredKey() const { return LEVEL_STR + ID; }

    int _currentLevel = 0;
};

} // namespace game
