/*
 * Converts a moment to and from decimal text for storage. Encoding counts ticks from the instant
 * alone, so the UTC offset plays no part, and sets the local marker bit; decoding strips the top
 * two bits and checks the range.
 */
#include "game/economy/OfflineDate.h"

#include <charconv>

namespace game::OfflineDate {

namespace {

// 0001-01-01 to 1970-01-01 in ticks.
constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
constexpr std::uint64_t LOCAL_KIND = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t KIND_MASK = 0xC000'0000'0000'0000ull;
constexpr std::int64_t TICKS_CEILING = 0x4000'0000'0000'0000ll;

} // namespace

std::int64_t UtcTicks(const engine::WallTime& time) {
    const auto sinceUnix =
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.instant.time_since_epoch());
    // A tick is 100 ns, so one second adds 1,000,000,000 / 100 = 10,000,000 ticks.
    return UNIX_EPOCH_TICKS + sinceUnix.count() / 100;
}

std::int64_t ToBinary(const engine::WallTime& time) {
    std::int64_t ticks = UtcTicks(time);
    if (ticks < 0) {
        ticks += TICKS_CEILING;
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | LOCAL_KIND);
}

std::string Encode(const engine::WallTime& time) {
    return std::to_string(ToBinary(time));
}

std::optional<std::int64_t> Decode(const std::string_view stored) {
    std::int64_t binary = 0;
    const char* const end = stored.data() + stored.size();
    const auto [stop, error] = std::from_chars(stored.data(), end, binary);
    // Text left over after the number, as in "12a", fails on stop != end.
    if (stored.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & ~KIND_MASK);
    // With the top two bits cleared ticks cannot be negative, so only the upper bound is tested.
    if (ticks > MAX_TICKS) {
        return std::nullopt;
    }
    return ticks;
}

} // namespace game::OfflineDate
