#pragma once

namespace game {

// What the screen flow is asked to show.
enum class GameAction { Menu = 0, InGame = 1, Complete = 2, Fail = 3, Revive = 4, Settings = 5 };

} // namespace game
