#pragma once

#include <string>

namespace game::Palvex::Shop {

// Prices and rewards in at most three digits and a suffix: 150, 1.50k, 12.5k, 2.34m.
std::string ToShortString(double value);

} // namespace game::Palvex::Shop
