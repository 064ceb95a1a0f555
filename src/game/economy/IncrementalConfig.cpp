/*
 * Keeps one upgrade's level in the player prefs and derives its value, price and top level from it
 * and the price curve. Init must run before the level is read; Upgrade then saves each step and
 * raises the events.
 */
#include "game/economy/IncrementalConfig.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GCM.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace game {

namespace {

// Halves go to the even neighbour.
int RoundToInt(const float value) {
    return static_cast<int>(std::nearbyint(value));
}

int Balance() {
    return GCM::Instance != nullptr ? GCM::Instance->coinBalance() : 0;
}

} // namespace

int IncrementalConfig::MaxLevel() const {
    // Levels count from 0, so a last key at 9 gives 10 levels, 0 to 9.
    return RoundToInt(PricesCurve.lastTime()) + 1;
}

void IncrementalConfig::Init() {
    const int stored = engine::PlayerPrefs::GetInt(StoredKey(), 0);
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    _currentLevel = std::clamp(stored, 0, std::max(0, MaxLevel() - 1));
    if (_currentLevel != stored) {
        spdlog::warn("upgrade {}: stored level {} is out of range; using {}", ID, stored,
                     _currentLevel);
    }
    OnValueChanged.Invoke();
}

float IncrementalConfig::Evaluate(const int levelOffset) const {
    // With MinValue 2 and PercentPerLevel 0.1, level 3 gives 2 + 2 * 0.1 * 3 = 2.6.
    return MinValue + MinValue * PercentPerLevel * static_cast<float>(_currentLevel + levelOffset);
}

int IncrementalConfig::UpgradeCost() const {
    if (AtMaxLevel()) {
        return 0;
    }
    return RoundToInt(PricesCurve.Evaluate(static_cast<float>(_currentLevel)));
}

bool IncrementalConfig::CanUpgrade() const {
    return !AtMaxLevel() && Balance() >= UpgradeCost();
}

void IncrementalConfig::Upgrade() {
    if (AtMaxLevel()) {
        return;
    }
    ++_currentLevel;
    engine::PlayerPrefs::SetInt(StoredKey(), _currentLevel);
    OnValueChanged.Invoke();
    OnLevelUp.Invoke();
}

void IncrementalConfig::SetToArray() {
    Prices.clear();
    for (int level = 0; level < MaxLevel(); ++level) {
        Prices.push_back(RoundToInt(PricesCurve.Evaluate(static_cast<float>(level))));
    }
}

} // namespace game
