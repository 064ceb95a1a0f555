#include "content/level/LevelObjects.h"

#include "engine/core/World.h"

namespace content {

void AddLevelObjects(engine::World& /*world*/) {}

} // namespace content
