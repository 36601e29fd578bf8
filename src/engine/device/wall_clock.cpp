/*
 * Reads calendar time, zone offset and stopwatch time from the operating system, or moves a
 * simulated clock by frame durations.
 */
#include "engine/device/wall_clock.h"

#include <chrono>
#include <ctime>

namespace switchback {

DateTime WallClock::LocalNow() const {
    // One reading serves both the offset and the sum, so a clock change in between cannot mix two
    // moments.
    const DateTime utc = UtcNow();
    return utc + UtcOffset(utc);
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
    const std::time_t moment = utc.UnixSeconds();
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) {
        return {};
    }
    // `tm_gmtoff` is in seconds east of UTC, daylight saving included: 7200 for UTC+2.
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

double SystemClock::SteadySeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SimulatedClock::Advance(double seconds) {
    _utcNow = _utcNow + TimeSpan::FromSeconds(seconds);
    _steadySeconds += seconds;
}

}  // namespace switchback
