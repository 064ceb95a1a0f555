#pragma once

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace game {

// A speed pad with scrolling chevrons; the player reacts to its tag "booster". Pads too close
// to the finish switch themselves off.
class BoosterScript : public engine::Component {
public:
    engine::Material* mat = nullptr;
    float offsetY = 0.0f;

    // Whether a pad at `z` stays, for a finish at `finishZ`.
    static bool KeepsPad(float z, float finishZ, bool bossMode);

    void Start() override;
    void Update() override;
};

} // namespace game
