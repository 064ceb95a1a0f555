#pragma once

#include "engine/core/Component.h"

namespace game {

// The level's surroundings and its environment index, which picks the curbs and the obstacle
// variants. Dressing the street is not built yet: Set() places nothing so far.
class EnvScript : public engine::Component {
public:
    inline static EnvScript* Instance = nullptr;

    int envIndex = 0;

    // Dresses the street to the level's length, once it is known.
    void Set() {}

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) {
            Instance = nullptr;
        }
    }
};

} // namespace game
