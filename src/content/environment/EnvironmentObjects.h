#pragma once

namespace engine {
class World;
}

namespace content::environment {

// The scenery templates of every place, once at start-up.
void RegisterEnvironmentTemplates();
// The level's environment script with every place's layers, bases, skies and road tints.
void AddEnvironment(engine::World& world);

} // namespace content::environment
