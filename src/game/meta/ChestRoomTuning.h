/*
 * Holds the timings, sizes and counts used by the key and chest room code, with durations in
 * seconds.
 */
#pragma once

namespace game::ChestRoomTuning {

// Keys.
inline constexpr int KEYS_NEEDED_TO_OPEN = 3;
// Levels 0 to 2 teach the run; no key is offered on them.
inline constexpr int LAST_LEVEL_WITHOUT_KEYS = 2;
inline constexpr int LEVELS_TO_WAIT_AFTER_ONE_KEY = 1;
inline constexpr int LEVELS_TO_WAIT_OTHERWISE = 2;
inline constexpr float KEY_COUNTER_SECONDS = 3.0f;

// The room.
inline constexpr float FADE_IN_SECONDS = 0.5f;
inline constexpr float CHEST_APPEAR_GAP = 0.1f;
// Counted from the moment the video button appears.
inline constexpr float NO_THANKS_DELAY = 3.0f;
// Leaves the last prize on view for a moment before the room closes by itself.
inline constexpr float CLOSE_AFTER_LAST_CHEST = 1.0f;
inline constexpr float BIG_GEM_DELAY = 0.1f;
inline constexpr float COIN_ICON_SIZE = 50.0f;
inline constexpr float COIN_CIRCLE_SIZE = 200.0f;
inline constexpr float SMALL_COIN_SOUND_GAP = 0.1f;
inline constexpr int OPEN_HAPTIC_INTENSITY = 1;
inline constexpr const char* PLACEMENT = "ChestRoom";

} // namespace game::ChestRoomTuning
