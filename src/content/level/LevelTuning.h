#pragma once

namespace content::level {

// The street: 9 wide, so barrier rows at ±1.11 and ±3.3 and rails at −3, 0, 3 fit on it.
inline constexpr float ROAD_WIDTH = 9.0f;
inline constexpr int FINISH_TYPE = 1;

// The road's rolling profile: it visibly rises and falls but never hides what is ahead.
inline constexpr float ROAD_START_Y = 0.0f;
inline constexpr float ROAD_Y_MIN = 0.0f;
inline constexpr float ROAD_Y_MAX = 1.2f;
inline constexpr float ROAD_MARKER_INTERVAL = 30.0f;
inline constexpr float ROAD_PLANK_LENGTH = 1.0f;
inline constexpr float CURB_BOTTOM = -0.6f;
// Curbs for environments past the three the road builder knows.
inline constexpr float CURB_WIDTH = 0.3f;
inline constexpr float CURB_HEIGHT = 0.3f;

} // namespace content::level
