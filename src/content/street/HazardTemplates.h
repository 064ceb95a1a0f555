#pragma once

namespace content::street {

// The street's hazards, pickups and barriers.
inline constexpr const char* SAW_TEMPLATE = "Saw";
inline constexpr const char* SPRING_GLOVE_TEMPLATE = "SpringGlove";
inline constexpr const char* RAMP_TEMPLATE = "JumpRamp";
inline constexpr const char* GREEN_ARROW_TEMPLATE = "GreenArrow";
inline constexpr const char* BOOSTER_TEMPLATE = "BoosterPad";
inline constexpr const char* SLOW_CRATE_TEMPLATE = "SlowCrate";
inline constexpr const char* COIN_CRATE_TEMPLATE = "CoinCrate";
inline constexpr const char* BARREL_TEMPLATE = "ExplosiveBarrel";
// Barrier rows: each copy shows one look of its environment.
inline constexpr const char* BOXES_TEMPLATE = "BarrierBoxes";
inline constexpr const char* FENCE_TEMPLATE_0 = "BarrierFence0";
inline constexpr const char* FENCE_TEMPLATE_1 = "BarrierFence1";
inline constexpr const char* KEY_TEMPLATE = "ChestKey";
inline constexpr const char* COIN_TEMPLATE = "StreetCoin";
inline constexpr const char* VASE_TEMPLATE = "Vase";
inline constexpr const char* CROWN_TEMPLATE = "Crown";
inline constexpr const char* VEHICLE_TEMPLATE = "Vehicle";

// Registers every template above.
void RegisterHazardTemplates();

} // namespace content::street
