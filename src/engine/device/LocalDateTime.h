#pragma once

#include <chrono>
#include <functional>

namespace engine {

// An instant and the local offset from UTC in force then: what a wall clock reads.
struct WallTime {
    std::chrono::system_clock::time_point instant;
    std::chrono::seconds utcOffset{0};

    // The instant at which a clock `utcOffset` ahead of UTC shows this local date and time.
    static WallTime Local(int year, int month, int day, int hour, int minute, int second,
                          std::chrono::seconds utcOffset = std::chrono::seconds(0));
};

using WallClock = std::function<WallTime()>;

// The local date and time of an instant, as the device's calendar shows it.
struct LocalDateTime {
    std::chrono::system_clock::time_point instant;
    std::chrono::seconds utcOffset{0};
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    static LocalDateTime From(const WallTime& time);
};

// The machine's own clock and time zone.
WallTime SystemWallTime();

} // namespace engine
