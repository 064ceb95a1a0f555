#pragma once

#include <glm/glm.hpp>

namespace game {

inline constexpr int DOG_REWARD = 3;
// Beside its owner, one unit to the side.
inline constexpr glm::vec3 DOG_OFFSET{1.0f, 0.0f, 0.0f};
// The chase starts faster than the chasers' own start and eases as the dog closes in.
inline constexpr float DOG_START_SPEED_FACTOR = 1.2f * 1.5f;
inline constexpr float DOG_END_SPEED_DIVISOR = 1.5f;
inline constexpr float DOG_MIN_DISTANCE = 3.0f;
inline constexpr float DOG_MAX_DISTANCE = 11.0f;
inline constexpr int DOG_CHASE_SETTLE_FRAMES = 3;
inline constexpr float DOG_LEAP_SECONDS = 0.6f;
inline constexpr float DOG_LEAP_HEIGHT = 1.0f;
inline constexpr float DOG_LEAP_STEP_FACTOR = 1.8f;
inline constexpr float DOG_REMOVE_DELAY = 3.0f;
inline constexpr float DOG_HIT_EFFECT_HEIGHT = 1.5f;
inline constexpr float DOG_RISE_HEIGHT = 500.0f;
inline constexpr float DOG_GLOVE_SPEED = 1.25f;
inline constexpr float DOG_KNOCK_SECONDS = 0.3f;
inline constexpr float DOG_KNOCK_DECAY = 0.1f;

} // namespace game
