/*
 * Does calendar and time arithmetic on a single 64-bit count of ticks. The parts of a date become
 * ticks on construction and are worked out again from them when asked for; std::chrono does the
 * calendar, with a shift between its epoch of 1970 and the year 1. Results that do not fit throw
 * instead of wrapping around.
 */
#include "engine/device/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/device/device.h"

namespace switchback {
namespace {

// Whole days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr int LastYear = 9999;

[[noreturn]] void ThrowSpanOverflow() {
    throw std::overflow_error("The time span is too long.");
}

TimeSpan SpanOf(double count, std::int64_t ticksPerUnit) {
    const double ticks = std::round(count * static_cast<double>(ticksPerUnit));
    // Written as a negation so that NaN is refused too. The bound is excluded because 2^63 is one
    // more than the largest tick count.
    if (!(std::abs(ticks) < 0x1p63)) {
        ThrowSpanOverflow();
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// The division drops the time of day. Tick 0 gives day -719162 of std::chrono, which is
// 0001-01-01.
std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

bool IsWithin(int value, int first, int last) {
    return value >= first && value <= last;
}

std::int64_t TicksOfDay(int year, int month, int day) {
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // The plain numbers are checked too, because std::chrono::month and day hold only a small
    // range and a large value could come out as a valid one. date.ok() refuses days such as 30
    // February.
    if (!IsWithin(year, 1, LastYear) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31) || !date.ok()) {
        throw std::out_of_range(fmt::format("{}-{}-{} is not a date.", year, month, day));
    }
    return (std::chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch) * TimeSpan::TicksPerDay;
}

std::int64_t TicksOfTime(int hour, int minute, int second, int millisecond) {
    if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59) ||
        !IsWithin(millisecond, 0, 999)) {
        throw std::out_of_range(fmt::format("{}:{}:{}.{} is not a time of day.", hour, minute, second, millisecond));
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return SpanOf(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SpanOf(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SpanOf(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return SpanOf(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return SpanOf(days, TicksPerDay);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // Signed overflow is undefined in C++, so it has to be caught in the addition itself.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) {
        ThrowSpanOverflow();
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) {
        ThrowSpanOverflow();
    }
    return TimeSpan(difference);
}

DateTime::DateTime(std::int64_t ticks) : _ticks(ticks) {
    if (!IsInRange(ticks)) {
        throw std::out_of_range(fmt::format("{} ticks lie outside the years 1 to {}.", ticks, LastYear));
    }
}

// The sum needs no range check: the latest its checked parts allow, 9999-12-31 23:59:59.999, is
// below MaxTicks.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : _ticks(TicksOfDay(year, month, day) + TicksOfTime(hour, minute, second, millisecond)) {}

DateTime DateTime::UnixEpoch() {
    return DateTime(DaysBeforeUnixEpoch * TimeSpan::TicksPerDay);
}

DateTime DateTime::UtcNow() {
    return CurrentDevice().clock->UtcNow();
}

DateTime DateTime::LocalNow() {
    return CurrentDevice().clock->LocalNow();
}

// Each side is divided separately, so times before 1970 round down: half a second before the epoch
// gives -1, where dividing the difference would give 0.
std::int64_t DateTime::UnixSeconds() const {
    return _ticks / TimeSpan::TicksPerSecond - UnixEpoch()._ticks / TimeSpan::TicksPerSecond;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

// Matching heeds case, so MM is the month and mm the minute. A piece's length is its width: year 7
// under yyyy becomes 0007, while a lone M is copied as it is.
std::string DateTime::Format(std::string_view pattern) const {
    using Piece = std::pair<std::string_view, int>;
    const std::array pieces{Piece{"yyyy", Year()},      Piece{"MM", Month()},  Piece{"dd", Day()},
                            Piece{"HH", Hour()},        Piece{"mm", Minute()}, Piece{"ss", Second()},
                            Piece{"fff", Millisecond()}};
    std::string text;
    while (!pattern.empty()) {
        const auto piece = std::find_if(pieces.begin(), pieces.end(),
                                        [&](const Piece& candidate) { return pattern.starts_with(candidate.first); });
        if (piece == pieces.end()) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            text += fmt::format("{:0{}}", piece->second, piece->first.size());
            pattern.remove_prefix(piece->first.size());
        }
    }
    return text;
}

// A span this long leaves the range from any reading, since even MaxTicks minus it is -1, so the
// clamp changes no valid result. It keeps the sum within 64 bits and leaves the refusal to the
// constructor.
DateTime DateTime::operator+(TimeSpan span) const {
    const std::int64_t justPastAnyDate = MaxTicks + 1;
    return DateTime(_ticks + std::clamp(span.Ticks(), -justPastAnyDate, justPastAnyDate));
}

}  // namespace switchback
