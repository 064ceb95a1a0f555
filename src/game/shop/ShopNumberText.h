#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::Palvex::Shop {

// The shortest decimal text that reads back as `value` (1, 0.5, 2.5).
std::string FormatGeneral(double value);
// The whole of `text` as a number; empty for anything else.
std::optional<double> ParseDouble(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

} // namespace game::Palvex::Shop
