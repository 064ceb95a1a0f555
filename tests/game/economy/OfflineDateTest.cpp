/*
 * Pins the text form in which a moment is stored, a signed 64-bit number, and its decoding back to
 * UTC ticks or to nothing.
 */
#include "game/economy/OfflineDate.h"

#include <gtest/gtest.h>
#include <string>

namespace economy_test {
namespace {

using namespace std::chrono_literals;
namespace OfflineDate = game::OfflineDate;

TEST(OfflineDate, ALocalTimeIsStoredAsTicksSinceYearOneWithTheLocalMarkSet) {
    // 2024-02-29 23:30:15 at UTC+2 is 21:30:15 UTC.
    const engine::WallTime evening = engine::WallTime::Local(2024, 2, 29, 23, 30, 15, 2h);
    const std::int64_t binary = OfflineDate::ToBinary(evening);
    EXPECT_LT(binary, 0) << "the top bit marks local time";
    // The stored number is these ticks minus 2^63: -8584923646704775808 + 9223372036854775808 =
    // 638448390150000000.
    EXPECT_EQ(OfflineDate::UtcTicks(evening), 638'448'390'150'000'000);
    EXPECT_EQ(OfflineDate::Encode(evening), "-8584923646704775808");
}

TEST(OfflineDate, TheStoredFormRoundTrips) {
    const engine::WallTime morning = engine::WallTime::Local(2031, 7, 4, 8, 5, 9, -5h);
    const auto decoded = OfflineDate::Decode(OfflineDate::Encode(morning));
    ASSERT_TRUE(decoded.has_value());
    // Decoding gives UTC ticks, not the local time: 08:05:09 at UTC-5 comes back as 13:05:09 UTC.
    EXPECT_EQ(*decoded, OfflineDate::UtcTicks(morning));
}

TEST(OfflineDate, TextThatIsNotADateDecodesToNothing) {
    // The whole text has to be a number, without a leading space or a trailing letter. The row of
    // nines overflows 64 bits; the last entry, 2^62 - 1, fits but is still refused.
    for (const std::string stored : {"", "yesterday", "-8584923646704775808x", " 12",
                                     "99999999999999999999", "1.5", "4611686018427387903"}) {
        EXPECT_FALSE(OfflineDate::Decode(stored).has_value()) << '"' << stored << '"';
    }
}

} // namespace
} // namespace economy_test
