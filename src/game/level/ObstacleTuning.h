#pragma once

#include <array>

namespace game {

// Obstacle slot codes.
inline constexpr int SLOT_SAW = 0;
inline constexpr int SLOT_GLOVE = 1;
inline constexpr int SLOT_RAMP = 3;

// The slot list before padding: three saws to a glove.
inline constexpr std::array<int, 4> OBSTACLE_SLOT_CODES{SLOT_SAW, SLOT_SAW, SLOT_SAW, SLOT_GLOVE};
inline constexpr int SLOTS_MIN = 2;
inline constexpr int SLOTS_MAX = 4;
inline constexpr int GANG_SLOTS = 1;
// Spacing by level stage 0..3, then for every later stage.
inline constexpr std::array<float, 4> STAGE_SPACING{20.0f, 19.0f, 18.0f, 17.0f};
inline constexpr float LATE_STAGE_SPACING = 16.0f;
// Adaptive difficulty 4, 5 and 6: closer slots and more of them.
inline constexpr int HARD_DIFFICULTY_FIRST = 4;
inline constexpr std::array<float, 3> HARD_SPACING{15.0f, 14.0f, 13.0f};
inline constexpr std::array<int, 3> HARD_SLOTS_MIN{3, 3, 4};
inline constexpr float BOOSTER_BEHIND_SLOT = 7.0f;
inline constexpr float SECTION_TAIL = 4.0f;
// A boss section this long gets one booster of its own.
inline constexpr float BOSS_BOOSTER_SECTION = 40.0f;
inline constexpr float BOSS_BOOSTER_SPACINGS = 1.5f;

// Saws.
inline constexpr float SAW_YAW = -90.0f;
inline constexpr float GANG_SAW_MIN = 2.8f;
inline constexpr float GANG_SAW_MAX = 3.5f;
inline constexpr float GANG_SAW_GAP = 12.0f;
inline constexpr float GANG_SINGLE_SAW = 3.2f;
inline constexpr float MOVING_SAW_MIN = 1.0f;
inline constexpr float MOVING_SAW_MAX = 2.0f;
inline constexpr float MOVING_SAW_HARD_MIN = 1.25f;
inline constexpr float MOVING_SAW_HARD_MAX = 2.5f;
inline constexpr float SPAN_MIN = 0.4f;
inline constexpr float SPAN_MAX = 0.8f;
inline constexpr float SAW_PAIR_GAP = 2.0f;
inline constexpr int PAIR_OWN_SPEED_PERCENT = 75;
inline constexpr float PAIR_SPEED_MIN = 0.04f;
inline constexpr float PAIR_SPEED_MAX = 0.08f;
inline constexpr float STATIC_SAW_MIN = 1.5f;
inline constexpr float STATIC_SAW_MAX = 2.5f;
inline constexpr float BOSS_SAW_BONUS = 1.0f;
inline constexpr float STATIC_SAW_HARD_MIN = 2.25f;
inline constexpr float STATIC_SAW_HARD_MAX = 3.5f;
// Adaptive difficulty above this has bigger saws.
inline constexpr int HARD_SAW_DIFFICULTY = 3;

// The hiding box: attempt n succeeds with BOX_CHANCE_STEP × (n + 1) percent.
inline constexpr int BOX_CHANCE_STEP = 33;
inline constexpr int BOX_LEVEL_CYCLE = 4;
inline constexpr int BOX_LEVEL_IN_CYCLE = 3;
inline constexpr int BOSS_CYCLE = 5;
inline constexpr float BOX_BEHIND_SAW = 5.0f;
inline constexpr int BOX_YAW_MIN = -45;
inline constexpr int BOX_YAW_END = 45;

// Spring gloves.
inline constexpr int GLOVE_BUTTON_CHILD = 2;
inline constexpr float GREEN_BUTTON_MIN = 2.7f;
inline constexpr float GREEN_BUTTON_MAX = 5.0f;
inline constexpr float RED_BUTTON_MIN = -2.0f;
inline constexpr float RED_BUTTON_MAX = 0.0f;

// Jump ramps and what stands behind them.
inline constexpr float RAMP_RUN = 20.0f;
inline constexpr float RAMP_TAIL = 15.0f;
inline constexpr float WALL_FIRST_ROW = 3.0f;
inline constexpr float WALL_ROW_GAP = 5.0f;
inline constexpr int WALL_ROWS_MAX = 3;
inline constexpr int POLICE_LINE_COPS = 8;
inline constexpr float POLICE_LINE_MARGIN = 0.5f;

// Barrier rows across the street.
inline constexpr std::array<float, 4> BARRIER_XS{-3.3f, -1.11f, 1.11f, 3.3f};

} // namespace game
