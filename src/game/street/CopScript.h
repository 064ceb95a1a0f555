#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks a pedestrian as a cop. Its gun, aiming and bullets come with the cops' own behaviour.
class CopScript : public engine::Component {
public:
    // 1 a policewoman, 0 a policeman, below 0 left to the street's diversity.
    int gender = -1;
};

} // namespace game
