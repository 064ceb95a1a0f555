#pragma once

#include <map>
#include <string>
#include <variant>

namespace game {

using AnalyticsValue = std::variant<bool, int, double, std::string>;
// Named values sent with an analytics event or a game report.
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;

} // namespace game
