#pragma once

#include "engine/core/Component.h"

namespace game {

// The bonus level's course. Not built yet: the course is empty and ends where it starts.
class BonusLevelScript : public engine::Component {
public:
    inline static BonusLevelScript* Instance = nullptr;

    // Builds the course from startZ; outZ is where it ends.
    void MakeLevel(float startZ, float& outZ) { outZ = startZ; }

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) {
            Instance = nullptr;
        }
    }
};

} // namespace game
