/*
 * Converts between moments, local calendar dates, ISO 8601 text and ticks. Moments count
 * microseconds in UTC; the C library supplies the device's time zone in both directions. Ticks
 * bypass the time zone altogether.
 */
#include "platform/date_time.h"

#include <ctime>
#include <stdexcept>

#include <fmt/core.h>

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr int kCalendarBaseYear = 1900;
constexpr int kLastYear = 9999;
constexpr Instant kFirstTick = chrono::sys_days(chrono::year(1) / 1 / 1);
constexpr int kTicksPerMicrosecond = 10;

bool IsWithin(int value, int low, int high) { return value >= low && value <= high; }

std::tm LocalCalendar(Instant instant) {
    // Rounds down, also before 1970: half a second before it belongs to second -1, not 0.
    const std::time_t seconds = chrono::floor<chrono::seconds>(instant).time_since_epoch().count();
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return calendar;
}

}  // namespace

bool DateTime::IsValid() const {
    // The ranges come first because chrono's month and day hold only small numbers. Its ok() then
    // turns down days that the month lacks, such as 30 February.
    if (!IsWithin(Year, 1, kLastYear) || !IsWithin(Month, 1, 12) || !IsWithin(Day, 1, 31)) return false;
    return (chrono::year(Year) / Month / Day).ok() && IsWithin(Hour, 0, 23) && IsWithin(Minute, 0, 59) &&
           IsWithin(Second, 0, 59);
}

Instant SystemNow() { return chrono::floor<chrono::microseconds>(chrono::system_clock::now()); }

DateTime ToLocal(Instant instant) {
    const std::tm local = LocalCalendar(instant);
    return {
        local.tm_year + kCalendarBaseYear, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

Instant ToInstant(const DateTime& local) {
    if (!local.IsValid()) throw std::out_of_range("The date or the time of day is out of range");
    // The C calendar counts months from 0 and years from 1900, so March 2024 is 2 and 124. With
    // tm_isdst at -1, mktime itself works out whether summer time applies.
    std::tm calendar{.tm_sec = local.Second,
                     .tm_min = local.Minute,
                     .tm_hour = local.Hour,
                     .tm_mday = local.Day,
                     .tm_mon = local.Month - 1,
                     .tm_year = local.Year - kCalendarBaseYear,
                     .tm_isdst = -1};
    return Instant(chrono::seconds(std::mktime(&calendar)));
}

std::string ToIso8601(Instant instant) {
    const DateTime local = ToLocal(instant);
    // Never negative, as the seconds are rounded down. Six digits and the literal 0 in the format
    // make seven, the resolution of a tick.
    const auto fraction = (instant - chrono::floor<chrono::seconds>(instant)).count();
    // Splits the offset into a sign and absolute parts: -19800 seconds gives '-', 5 and 30.
    const chrono::hh_mm_ss offset(chrono::seconds(LocalCalendar(instant).tm_gmtoff));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}0{}{:02}:{:02}", local.Year, local.Month, local.Day,
                       local.Hour, local.Minute, local.Second, fraction, offset.is_negative() ? '-' : '+',
                       offset.hours().count(), offset.minutes().count());
}

std::int64_t ToTicks(Instant instant) { return (instant - kFirstTick).count() * kTicksPerMicrosecond; }

// The division drops what is finer than a microsecond: 19 ticks become 1 microsecond.
Instant FromTicks(std::uint64_t ticks) { return kFirstTick + chrono::microseconds(ticks / kTicksPerMicrosecond); }

}  // namespace platform
