#pragma once

#include <string>

namespace game {

// The rules of the multiplier runway past the finish line: how many platforms it has, what
// each reads and looks like, and what landing on one pays.
namespace BonusRunway {

// The platform template plus its copies.
int PlatformCount(bool incremental);
// The multiplier shown on platform `index`; it grows by a hair over 0.2 per platform so the
// rounding of the label never lands on the wrong tenth.
float LabelMultiplier(int index);
// "x1.0", "x1.2", ...: one decimal, never two digits after the point.
std::string Label(int index);
// The body's hue (0..1) on a runway of `count` platforms.
float Hue(int index, int count);
// The earnings after landing on platform `index`: (1 + 0.05 index) times, then halved. The
// label plays no part.
int LandingEarnings(int earned, int index);

} // namespace BonusRunway

} // namespace game
