#pragma once

#include "engine/core/Component.h"

namespace game {

// Moves an authored piece sideways by a share of the level's random offset, so a template
// plays a little differently each time.
class DoRandomXPos : public engine::Component {
public:
    float Percent = 1.0f;

    void Awake() override;
};

} // namespace game
