#pragma once

#include "game/sdk/AdvertOverlayParts.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content::screens {

// The full-screen advert: a sponsor card, its countdown and a close button. It draws over
// every other canvas and survives scene loads; destroy `root` to take it away.
game::AdvertOverlayParts BuildAdvertOverlay(engine::World& world, bool rewarded,
                                            const std::string& placement,
                                            std::function<void()> onClose);

// The consent screen of the current scene: why the game asks, and the two answers. Destroy
// the returned root to take it away.
engine::GameObject& BuildConsentPanel(engine::World& world, std::function<void(bool)> onAnswer);

} // namespace content::screens
