#pragma once

#include "engine/device/LocalDateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The stored form of a local date and time: a signed 64-bit number in decimal whose low 62
// bits are 100-nanosecond ticks since 0001-01-01 00:00 UTC and whose top bit marks local
// time, so a stored value is negative.
namespace OfflineDate {

inline constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
inline constexpr double TICKS_PER_HOUR = 36'000'000'000.0;
// The last tick of 9999-12-31; anything later is no date.
inline constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

// Ticks since 0001-01-01 UTC of the instant.
std::int64_t UtcTicks(const engine::WallTime& time);
std::int64_t ToBinary(const engine::WallTime& time);
std::string Encode(const engine::WallTime& time);
// The UTC ticks of a stored value; none when the text is not a whole 64-bit number or holds
// no valid date.
std::optional<std::int64_t> Decode(std::string_view stored);

} // namespace OfflineDate

} // namespace game
