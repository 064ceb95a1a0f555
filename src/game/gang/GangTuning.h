#pragma once

namespace game::GangTuning {

// The formation: a front row of four beside the player, then four rows of five behind.
inline constexpr int FORMATION_SLOTS = 24;
inline constexpr int STARTING_ALLIES = 4;
inline constexpr float FORMATION_HALF_WIDTH = 2.3f;
inline constexpr float ROW_GAP = 1.5f;
inline constexpr int ROWS = 5;

// The allies in these first slots take on the finish victims too.
inline constexpr int FINISH_SLOTS = 10;

// A waiting ally's volume is wide so it is easy to run into; a joined one's is narrow.
inline constexpr float WAITING_TRIGGER_WIDTH = 1.2f;
inline constexpr float JOINED_TRIGGER_WIDTH = 0.6f;
inline constexpr float ARROW_HEIGHT = 2.0f;
// The arrow over waiting allies shows only on a player's first gang level.
inline constexpr int ARROW_GANG_LEVELS = 1;
// The child shown once an ally has joined.
inline constexpr int JOINED_MARK_CHILD = 4;

// Following: the catch-up pace over the player's, the easy pace, the distance over which the
// one turns into the other, and how long before a new ally counts among the active ones.
inline constexpr float FAST_FACTOR = 1.8f;
inline constexpr float SLOW_FACTOR = 1.1f;
inline constexpr float CATCH_UP_DISTANCE = 6.0f;
inline constexpr float ACTIVE_AFTER = 2.0f;

// Slapping: candidates nearer ahead than this are looked at; within this sideways they are hit.
inline constexpr float SLAP_LOOK_AHEAD = 5.0f;
inline constexpr float SLAP_REACH = 2.0f;
inline constexpr float PASSED_MARGIN = 0.5f;
inline constexpr float HIT_MAX_DST = 1.35f;
inline constexpr float IMPACT_TIME = 0.55f;
inline constexpr float RESTART_SECONDS = 0.075f;
// Every ally's slap feeds the player's gauge by this, whatever the level.
inline constexpr float SLAP_FIRE = 0.03f;

// Deaths: the clip is drawn among this many, the body goes after this long.
inline constexpr int DEATH_CLIPS = 3;
inline constexpr float DESTROY_AFTER = 2.0f;
inline constexpr float HIT_HEIGHT = 1.5f;
inline constexpr float GLOVE_THROW_SPEED = 1.25f;
inline constexpr float GLOVE_THROW_FRACTION = 0.1f;
inline constexpr float LEAP_THROW_SPEED = 0.6f;
inline constexpr float BULLET_HIT_LIFT = 0.4f;

// Allies waiting along a gang level's street: a row after every obstacle section.
inline constexpr int WAITING_PER_ROW_MIN = 2;
inline constexpr int WAITING_PER_ROW_MAX = 4;
inline constexpr float WAITING_ROW_GAP = 2.2f;
inline constexpr float WAITING_ROW_RUN = 6.0f;

} // namespace game::GangTuning
