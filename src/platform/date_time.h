#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace platform {

// A moment on the wall clock. Unlike the system clock's own type, it holds every year from 1 to 9999.
using Instant = std::chrono::sys_time<std::chrono::microseconds>;

// A date and a time of day in the device's time zone.
struct DateTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    // Whether the calendar has it, in the years 1 to 9999.
    bool IsValid() const;
    bool operator==(const DateTime&) const = default;
};

Instant SystemNow();
DateTime ToLocal(Instant instant);
// Throws std::out_of_range for one that is not valid.
Instant ToInstant(const DateTime& local);
// Local time, as in 2024-03-09T14:05:00.1234560+01:00.
std::string ToIso8601(Instant instant);

inline double SecondsBetween(Instant from, Instant to) { return std::chrono::duration<double>(to - from).count(); }

inline std::int64_t MillisecondsSince1970(Instant instant) {
    return std::chrono::floor<std::chrono::milliseconds>(instant).time_since_epoch().count();
}

// Ticks are steps of 100 ns since the start of the year 1, UTC: the form in which the game stores a moment.
std::int64_t ToTicks(Instant instant);
Instant FromTicks(std::uint64_t ticks);

}  // namespace platform
