#pragma once

namespace engine {
class World;
}

namespace content {

// Adds the level builder's objects (level assembly, road, spawners) to the main scene.
void AddLevelObjects(engine::World& world);

} // namespace content
