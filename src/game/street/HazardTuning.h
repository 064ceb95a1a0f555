#pragma once

namespace game {

// The landing dust of a fired glove and a popped ramp is drawn bigger than a landing's.
inline constexpr float LANDING_DUST_SCALE = 1.5f;

// The saw.
inline constexpr float SAW_DEFAULT_SPEED = 0.075f;
inline constexpr float SAW_SPEED_MIN = 0.04f;
inline constexpr float SAW_SPEED_MAX = 0.08f;
// The gentlest difficulty never sees a saw slide faster than this per frame.
inline constexpr float SAW_EASY_SPEED_CAP = 0.03f;
inline constexpr float SAW_SPIN_DEGREES = 5.0f;
// A street width for a saw set up without a level builder.
inline constexpr float SAW_FALLBACK_WIDTH = 9.0f;
// A freeze stops the saws nearer than this ahead of the player.
inline constexpr float SAW_FREEZE_REACH = 30.0f;

// The spring glove.
inline constexpr float GLOVE_FIRE_SECONDS = 3.0f;
inline constexpr float GLOVE_SPRING_DELAY = 0.1f;
inline constexpr float GLOVE_PLATE_DOWN_Y = -0.07f;
inline constexpr float GLOVE_PLATE_RATE = 0.3f;
inline constexpr float GLOVE_SPRING_LENGTH = 12.0f;
inline constexpr float GLOVE_SPRING_RATE = 0.2f;
inline constexpr float GLOVE_BEHIND_TIP = 0.2f;

// The vehicle drives off once the player is this close along z.
inline constexpr float VEHICLE_WAKE_DISTANCE = 50.0f;
inline constexpr float VEHICLE_SPEED_SHARE = 0.75f;
inline constexpr float VEHICLE_CATCH_UP = 2.0f;

// The explosive barrel.
inline constexpr float BARREL_MASS = 3.0f;
inline constexpr float BARREL_KICK_FORCE = 3000.0f;
inline constexpr float BARREL_KICK_LIFT = 1450.0f;
// A kick wider than this off +z is straightened to +z turned a little towards it.
inline constexpr float BARREL_STRAIGHT_DEGREES = 10.0f;
inline constexpr float BARREL_WIDE_TURN_RADIANS = 0.0873f;
inline constexpr float BARREL_FUSE_DISTANCE = 5.5f;
inline constexpr float BARREL_BLAST_RADIUS = 6.0f;

// The crates.
inline constexpr float SLOW_CRATE_SECONDS = 0.4f;
inline constexpr float CRATE_SWEEP_DISTANCE = 5.0f;
inline constexpr float CRATE_SWEEP_SECONDS = 0.5f;

// The pickups.
inline constexpr float COIN_SPIN_DEGREES = 2.0f;
inline constexpr float COIN_SHRINK_RATE = 0.3f;
inline constexpr float BOOSTER_SCROLL = -0.025f;
// No booster pad this close to the finish (the boss run is shorter).
inline constexpr float BOOSTER_FINISH_CLEARANCE = 50.0f;
inline constexpr float BOOSTER_FINISH_CLEARANCE_BOSS = 25.0f;
inline constexpr int RAMP_ARROW_SHOWINGS = 2;
inline constexpr float RAMP_ARROW_HEIGHT = 1.0f;
inline constexpr float RAMP_ARROW_SCALE = 1.5f;
inline constexpr float RAMP_TIP_DEGREES = -20.0f;
inline constexpr float RAMP_TIP_RATE = 0.2f;
inline constexpr float RAMP_TIP_SECONDS = 2.0f;
inline constexpr int VASE_REWARD = 2;
inline constexpr float VASE_RISE_HEIGHT = 600.0f;
inline constexpr float VASE_PUSH_MIN = 5.0f;
inline constexpr float VASE_PUSH_MAX = 20.0f;
inline constexpr float CROWN_SPIN_DEGREES = 3.0f;

} // namespace game
