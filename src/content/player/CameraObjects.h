#pragma once

namespace engine {
class World;
}

namespace content {

// Adds the main camera with its follow behaviour, the light and the listener to the main scene.
void AddCameraObjects(engine::World& world);

} // namespace content
