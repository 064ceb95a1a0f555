#pragma once

namespace game {

// Coming back to a paused run counts down, so the player has the finger ready before the
// street moves again.
inline constexpr int RESUME_COUNT_FROM = 3;
// Real seconds per number shown; the game stands still meanwhile.
inline constexpr float RESUME_STEP_SECONDS = 0.5f;

} // namespace game
