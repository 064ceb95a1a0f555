#include "content/scenes/ProcessObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/PerformanceManager.h"
#include "game/sdk/ConsentOverlay.h"

namespace content {

namespace {

// An average below this over a second of play is a bad window: half the target frame rate.
constexpr float CRITICAL_FPS = 30.0f;

} // namespace

void AddPerformanceManager(engine::World& world) {
    auto* manager =
        world.CreateGameObject("PerformanceManager")->AddComponent<game::PerformanceManager>();
    // One step per engine preset, worst first.
    manager->qualityLevels = {{0}, {1}, {2}};
    manager->criticalFpsThreashold = CRITICAL_FPS;
}

void AddConsentOverlay(engine::World& world) {
    world.CreateGameObject("Consent")->AddComponent<game::ConsentOverlay>();
}

} // namespace content
