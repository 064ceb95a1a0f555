#pragma once

namespace game::BonusLevelTuning {

// Where the course starts after the street start: further on a player's first bonus level.
inline constexpr float FIRST_START_GAP = 20.0f;
inline constexpr float LATER_START_GAP = 15.0f;

// Gaps after each kind of section.
inline constexpr float CROWD_SECTION_GAP = 12.0f;
inline constexpr float RAMP_SECTION_GAP = 12.0f;
inline constexpr float RAIL_SECTION_GAP = 16.0f;

// Pairs along a curve sit from 5 % to 95 % of it; directions are taken 5 % either side.
inline constexpr float CURVE_FIRST = 0.05f;
inline constexpr float CURVE_LAST = 0.95f;
inline constexpr float CURVE_TANGENT_STEP = 0.05f;

inline constexpr int CYCLIST_PERCENT = 30;
inline constexpr int WOMAN_PERCENT = 30;

// A ramp's run before what follows it, and the rail a ramp may lead onto.
inline constexpr float RAMP_RUN = 30.0f;
inline constexpr float RAMP_TO_RAIL_RUN = 27.0f;
inline constexpr float RAMP_RAIL_OFFSET = 25.0f;
inline constexpr float RAMP_RAIL_LENGTH = 22.0f;
inline constexpr float RAMP_ARROW_HEIGHT = 1.0f;
inline constexpr float RAMP_ARROW_SCALE = 1.5f;
inline constexpr int RAMP_VASES_PER_LINE = 6;
inline constexpr int RAMP_RAIL_COINS = 7;
inline constexpr float RAMP_LINE_FROM = 0.1f;
inline constexpr float RAMP_LINE_TO = 1.0f;

// The coin arc over a ramp's jump: a yaw range away from a near edge, the arc's length in
// seconds of base speed and its height in jump heights.
inline constexpr float ARC_EDGE_MARGIN = 2.5f;
inline constexpr float ARC_EDGE_YAW = 15.0f;
inline constexpr float ARC_CENTRE_YAW = 9.0f;
inline constexpr float ARC_SECONDS = 2.3f;
inline constexpr float ARC_HEIGHT_FACTOR = 2.1f;
inline constexpr int ARC_COINS = 6;
inline constexpr float ARC_FROM = 0.1f;
inline constexpr float ARC_TO = 0.7f;
inline constexpr float ARC_BARRIER_AHEAD = 15.0f;

// Rails: their x, lengths by kind, the two lines' side offset and what each line holds.
inline constexpr float RAIL_SIDE_X = 3.0f;
inline constexpr float BARE_RAIL_LENGTH = 20.0f;
inline constexpr float COIN_RAIL_LENGTH = 20.0f;
inline constexpr float SHORT_VASE_RAIL_LENGTH = 25.0f;
inline constexpr float LONG_VASE_RAIL_LENGTH = 30.0f;
inline constexpr float LINE_SIDE_OFFSET = 0.9f;
inline constexpr float LINE_START = 1.0f;
inline constexpr int OBJECTS_PER_LINE = 6;
// The second line is moved on by half the gap between the curve's points at these two t.
inline constexpr float STAGGER_T = 0.2f;
inline constexpr int RAIL_BARRIER_PERCENT = 66;
inline constexpr float RAIL_BARRIER_MIN = 10.0f;
inline constexpr float RAIL_BARRIER_MAX = 16.0f;
inline constexpr float RAIL_SECTION_RUN = 30.0f;
// End pieces keep this length whatever the rail's length.
inline constexpr float RAIL_END_LENGTH = 6.0f;
inline constexpr int RAIL_START_PIECE = 0;
inline constexpr int RAIL_END_PIECE = 2;

// Vases: looked at from this far ahead, smashed within this far sideways, checked again this
// long after the swing.
inline constexpr float VASE_LOOK_AHEAD = 4.3f;
inline constexpr float VASE_REACH = 2.0f;
inline constexpr float VASE_PASSED_MARGIN = 0.5f;
inline constexpr float VASE_CHECK_DELAY = 0.15f;

// The downward ray that finds the rail under the player.
inline constexpr float RAIL_RAY_LIFT = 1.0f;
inline constexpr float RAIL_RAY_LENGTH = 2.0f;
inline constexpr float EDGE_MARGIN = 0.5f;

} // namespace game::BonusLevelTuning
