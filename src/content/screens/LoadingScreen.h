#pragma once

namespace engine {
class World;
}

namespace game {
class LoadingController;
class LoadingScreenView;
} // namespace game

namespace content::screens {

// The loading scene's canvas: the title over the sky, and the bar that follows `controller`.
game::LoadingScreenView& BuildLoadingScreen(engine::World& world,
                                            game::LoadingController& controller);

} // namespace content::screens
