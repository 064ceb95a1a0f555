#pragma once

#include "engine/core/Component.h"

namespace game {

// The finish-line bonus run. Its runway and final pedestrian are not built yet: Set() places
// nothing so far.
class BonusScript : public engine::Component {
public:
    inline static BonusScript* Instance = nullptr;

    // Builds the finish of the given variant at the level's finish line.
    void Set(int /*finishType*/) {}

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) {
            Instance = nullptr;
        }
    }
};

} // namespace game
