#pragma once

#include "game/core/LerpPath.h"

namespace game {

using LerpPointsV2 = LerpPath<glm::vec2>;

} // namespace game
