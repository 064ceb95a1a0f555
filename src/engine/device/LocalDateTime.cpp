/*
 * Converts between instants and local calendar fields by plain arithmetic with a given UTC offset;
 * only SystemWallTime consults the machine's time zone.
 */
#include "engine/device/LocalDateTime.h"

#include <ctime>

namespace engine {

namespace {

using namespace std::chrono;

} // namespace

WallTime WallTime::Local(int year, int month, int day, int hour, int minute, int second,
                         seconds utcOffset) {
    const sys_days date = std::chrono::year(year) /
                          std::chrono::month(static_cast<unsigned>(month)) /
                          std::chrono::day(static_cast<unsigned>(day));
    // The local fields are first counted as if they were UTC, and the offset is then taken off:
    // 09:00 at an offset of +1 hour is the instant 08:00 UTC.
    const system_clock::time_point local =
        date + hours(hour) + minutes(minute) + std::chrono::seconds(second);
    return {local - utcOffset, utcOffset};
}

LocalDateTime LocalDateTime::From(const WallTime& time) {
    const system_clock::time_point local = time.instant + time.utcOffset;
    // floor rounds towards the past, so the time of day stays non-negative before 1970: one second
    // before the epoch is 1969-12-31 23:59:59.
    const sys_days date = floor<days>(local);
    const year_month_day calendar(date);
    const hh_mm_ss clock(floor<milliseconds>(local - date));
    LocalDateTime result;
    result.instant = time.instant;
    result.utcOffset = time.utcOffset;
    result.year = static_cast<int>(calendar.year());
    result.month = static_cast<int>(static_cast<unsigned>(calendar.month()));
    result.day = static_cast<int>(static_cast<unsigned>(calendar.day()));
    result.hour = static_cast<int>(clock.hours().count());
    result.minute = static_cast<int>(clock.minutes().count());
    result.second = static_cast<int>(clock.seconds().count());
    result.millisecond = static_cast<int>(clock.subseconds().count());
    return result;
}

WallTime SystemWallTime() {
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving for this instant.
    return {now, std::chrono::seconds(local.tm_gmtoff)};
}

} // namespace engine
