#pragma once

#include <glm/glm.hpp>

namespace content::player {

inline constexpr const char* PLAYER_TEMPLATE = "Player";

// Base forward speed in units per frame at 60 frames per second: 9 units a second.
inline constexpr float PLAYER_SPEED = 0.15f;
// Limits of x before the level tells the street's width (a 9-wide street).
inline constexpr float PLAYER_RESTRAINT = 4.0f;
inline constexpr float PLAYER_JUMP_HEIGHT = 7.0f;
inline constexpr float PLAYER_TRIGGER_RADIUS = 0.45f;
inline constexpr float PLAYER_TRIGGER_HEIGHT = 1.8f;

// The follow camera, placed relative to a player at the origin: behind, above, looking down.
inline constexpr glm::vec3 CAMERA_OFFSET{0.0f, 8.0f, -7.0f};
inline constexpr float CAMERA_PITCH = 35.0f;
inline constexpr float CAMERA_FIELD_OF_VIEW = 60.0f;
inline constexpr float CAMERA_FAR_CLIP = 81.0f;
inline constexpr float FOG_START = 50.0f;
inline constexpr float FOG_END = 80.0f;
// Fog and background: the sky's horizon, so the street fades into it.
inline constexpr glm::vec4 FOG_COLOR{0.80f, 0.90f, 1.0f, 1.0f};
// A 5:4 tablet sees a little more of the street.
inline constexpr glm::vec3 TABLET_CAMERA_OFFSET{0.0f, 8.0f, -8.5f};
inline constexpr float TABLET_CAMERA_PITCH = 38.0f;

// The sun: from behind the right shoulder, so shadows fall forward-left and read on the road.
inline constexpr glm::vec3 SUN_EULER{50.0f, -30.0f, 0.0f};
inline constexpr glm::vec4 SUN_COLOR{1.0f, 0.96f, 0.88f, 1.0f};

} // namespace content::player
