#pragma once

#include "engine/core/Component.h"

namespace game {

// The barrier placer on the level builder's object; its barrier rows come with the obstacles.
class NewObstaclesGenerationScript : public engine::Component {};

} // namespace game
