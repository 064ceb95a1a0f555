#pragma once

namespace engine {
class World;
}

namespace content::economy {

// The scene's upgrade manager, its level-up effects and the offline earnings manager.
void AddEconomyObjects(engine::World& world);

} // namespace content::economy
