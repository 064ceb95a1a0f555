#pragma once

#include <glm/glm.hpp>

namespace game::PedestrianTuning {

// Agent speeds in units per second; the player runs 9.
inline constexpr float WALK_SPEED = 2.0f;
inline constexpr float CYCLE_SPEED = 4.0f;
// How far ahead of the player a pedestrian waits before it starts to move.
inline constexpr float START_MOVING_DISTANCE = 50.0f;
// How far along its facing a walker or a cyclist heads.
inline constexpr float WALK_REACH = 50.0f;
inline constexpr float CYCLE_REACH = 100.0f;
// "vel" while walking: the walk's spot on the pedestrian controller's blend.
inline constexpr float WALK_ANIM_VELOCITY = 3.0f;
// Degrees each wheel turns per frame.
inline constexpr float TYRE_TURN_PER_FRAME = 2.0f;
// The bicycle under its rider.
inline constexpr glm::vec3 BICYCLE_OFFSET{0.0f, -0.08f, -0.18f};

inline constexpr int PEDESTRIAN_REWARD = 1;
inline constexpr int ATHLETIC_REWARD = 2;
inline constexpr int RUNNER_REWARD = 3;
inline constexpr int COP_REWARD = 3;

// Muscle blend weight and growth of an athlete.
inline constexpr float ATHLETIC_MUSCLE = 60.0f;
inline constexpr float ATHLETIC_SCALE = 1.05f;
// The sprinter is drawn this often (percent) over the marathon runner.
inline constexpr int SPRINTER_CHANCE = 66;
inline constexpr float SPRINTER_SCALE = 1.3f;
inline constexpr float MARATHON_SCALE = 1.2f;

// The agent's size and how briskly it gets going.
inline constexpr float AGENT_RADIUS = 0.35f;
inline constexpr float AGENT_HEIGHT = 1.8f;
inline constexpr float AGENT_ACCELERATION = 8.0f;
inline constexpr float AGENT_ANGULAR_SPEED = 360.0f;

} // namespace game::PedestrianTuning
