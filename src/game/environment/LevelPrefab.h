#pragma once

#include "engine/core/Component.h"

namespace game {

// The root of an authored level template: the level index it is for and its length along z.
// On its first frame, once the road exists, it stands its pieces on the road's surface.
class LevelPrefab : public engine::Component {
public:
    int Level = 0;
    float Size = 0.0f;

    void Start() override;
};

} // namespace game
