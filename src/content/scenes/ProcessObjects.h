#pragma once

namespace engine {
class World;
}

namespace content {

// The quality controller with the game's presets; every scene that can open the game adds it,
// and later copies remove themselves.
void AddPerformanceManager(engine::World& world);
// The SDK's consent screen, while the SDK shows it.
void AddConsentOverlay(engine::World& world);

} // namespace content
