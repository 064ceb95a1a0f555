#pragma once

#include <glm/glm.hpp>

// Every number of the feedback content in one place: pool sizes, voices, volumes and pitch
// ranges. The effects' looks live with their builders.
namespace content::feedback::tuning {

// Copies of each pooled effect: how many of one kind can show at once.
inline constexpr int SLAP_HIT_POOL = 6;
inline constexpr int UPPERCUT_HIT_POOL = 3;
inline constexpr int FEVER_HIT_POOL = 4;
inline constexpr int BULLET_HIT_POOL = 4;
inline constexpr int LANDING_POOL = 2;
inline constexpr int BODY_SLAM_POOL = 2;
inline constexpr int BOOSTER_POOL = 3;

// Sources of the rotating set that plays the feedback clips.
inline constexpr int FEEDBACK_VOICES = 6;
inline constexpr float FEEDBACK_VOLUME = 0.8f;
inline constexpr float RUN_LOOP_VOLUME = 0.45f;

// Slaps: a pitch range so repeats never sound the same.
inline constexpr int SLAP_VARIANTS = 4;
inline constexpr float SLAP_VOLUME = 0.9f;
inline constexpr glm::vec2 SLAP_PITCH{0.9f, 1.15f};
// An ally's slap sits a little under the player's.
inline constexpr float ALLY_SLAP_VOLUME = 0.7f;
inline constexpr glm::vec2 ALLY_SLAP_PITCH{0.85f, 1.05f};

inline constexpr int SHATTER_VARIANTS = 3;
inline constexpr int LAUGH_VARIANTS = 3;

// Reactions: the emoji's height in world units.
inline constexpr float REACTION_SIZE = 1.1f;

// Floating "+N" texts: labels in the pool, their font size and the slap image's side, in
// canvas units.
inline constexpr int RISING_TEXT_LABELS = 6;
inline constexpr float RISING_TEXT_SIZE = 96.0f;
inline constexpr float SLAP_IMAGE_SIZE = 420.0f;

} // namespace content::feedback::tuning
