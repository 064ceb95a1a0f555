#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace game {

class GangAllyScript;

// One place of the gang's formation: where it stands from the player, in world axes, and the
// ally holding it, empty while the place is free.
struct AllySpot {
    glm::vec3 offset{0.0f};
    engine::Ref<GangAllyScript> gangAllyScript;
};

} // namespace game
