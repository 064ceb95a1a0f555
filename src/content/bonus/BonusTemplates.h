#pragma once

namespace content::bonus {

// The raised rail of the bonus course, stretched along z to its length: child 0 the slope up,
// child 1 the top the player rides, child 2 the slope down, all three tagged "rail".
inline constexpr const char* RAIL_TEMPLATE = "BonusRail";
// The parcel a delivery man carries.
inline constexpr const char* PACKAGE_BOX_TEMPLATE = "PackageBox";

inline constexpr float RAIL_WIDTH = 2.4f;
inline constexpr float RAIL_HEIGHT = 3.0f;

void RegisterBonusTemplates();

} // namespace content::bonus
