#pragma once

#include "engine/core/Component.h"

namespace game {

// The revive and skip-level offer after a death. Its countdown screen is not built yet; the
// level builder records the player's choices here.
class ReviveScript : public engine::Component {
public:
    inline static ReviveScript* Instance = nullptr;

    bool clickedRevive = false;
    bool clickedSkipLevel = false;
    bool revived = false;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) {
            Instance = nullptr;
        }
    }
};

} // namespace game
