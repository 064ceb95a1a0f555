#pragma once

#include "engine/core/Component.h"

namespace game {

// Foam that the shipped look leaves out: it removes its object on its first frame.
class FoamScript : public engine::Component {
public:
    void Start() override;
};

} // namespace game
