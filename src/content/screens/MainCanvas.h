#pragma once

namespace engine {
class World;
}

namespace game {
class CanvasScript;
class LocalizationScript;
} // namespace game

namespace content::screens {

// The main canvas of a level attempt with every screen, wired to its CanvasScript. Labels are
// handed to `localization` when given.
game::CanvasScript& BuildMainCanvas(engine::World& world,
                                    game::LocalizationScript* localization = nullptr);

} // namespace content::screens
