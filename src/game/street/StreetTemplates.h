#pragma once

namespace game {

// The street characters' templates, each a body from content with its script.
inline constexpr const char* PEDESTRIAN_TEMPLATE = "Pedestrian";
// A pedestrian with a CopScript.
inline constexpr const char* COP_TEMPLATE = "Cop";
// The finish-line victim kicked over the bonus runway.
inline constexpr const char* FINAL_PEDESTRIAN_TEMPLATE = "FinalPedestrian";
// Children: frame, wheel, chain guard, wheel (the wheels at 1 and 3).
inline constexpr const char* BICYCLE_TEMPLATE = "Bicycle";
inline constexpr const char* SPRINT_PARTICLES_TEMPLATE = "SprintParticles";
// A cop's bullet with its flight script.
inline constexpr const char* BULLET_TEMPLATE = "Bullet";

} // namespace game
