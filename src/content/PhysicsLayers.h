#pragma once

namespace content {

// The layer the characters' ragdoll bones live on: off "Default", so the downward rays of the
// road, the jump and the finish see the ground under a body and not the body itself.
inline constexpr int RAGDOLL_LAYER = 10;

// Names the layers the game's content uses beyond the engine's own.
void RegisterPhysicsLayers();

} // namespace content
