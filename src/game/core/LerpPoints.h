#pragma once

#include "game/core/LerpPath.h"

namespace game {

using LerpPoints = LerpPath<glm::vec3>;

} // namespace game
