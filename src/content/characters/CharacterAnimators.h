#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>

namespace content::characters {

// Layers of the player's and the allies' controllers, numbered as the rules use them.
inline constexpr int RUNNER_BASE_LAYER = 0;       // idle, run, fast run, boost run on "vel"
inline constexpr int RUNNER_STUMBLE_LAYER = 1;    // "Stumble", upper body
inline constexpr int RUNNER_ACTION_LAYER = 2;     // "Jump", "jumpKick", deaths, hiding, brag
inline constexpr int RUNNER_LEFT_HAND_LAYER = 3;  // "hookL", "uppercutL"
inline constexpr int RUNNER_RIGHT_HAND_LAYER = 4; // "hookR", "uppercutR"
inline constexpr int RUNNER_PUSH_LAYER = 5;       // "push"

inline constexpr int PEDESTRIAN_BASE_LAYER = 0;     // "Idle", "Walking", "Run Forward" on "vel"
inline constexpr int PEDESTRIAN_REACTION_LAYER = 1; // react0L..react4R, "stand"
inline constexpr int PEDESTRIAN_LEAP_LAYER = 2;     // "jumpOver" and its two deaths

// Each is built once and shared; characters that swap clips make an override over it.
std::shared_ptr<const engine::AnimatorController> PlayerAnimatorController();
std::shared_ptr<const engine::AnimatorController> AllyAnimatorController();
std::shared_ptr<const engine::AnimatorController> PedestrianAnimatorController();
std::shared_ptr<const engine::AnimatorController> DogAnimatorController();

} // namespace content::characters
