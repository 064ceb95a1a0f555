#pragma once

#include <optional>
#include <string_view>

namespace game::Palvex::Shop {

// Numbers, + − * /, unary signs and parentheses with the usual precedence; nothing else is
// ever evaluated. Empty when the text is anything else or the result is not a finite number.
std::optional<double> EvaluateEquation(std::string_view text);

} // namespace game::Palvex::Shop
