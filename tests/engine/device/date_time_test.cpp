/*
 * Pins DateTime and TimeSpan to known values, checks that results out of range throw, and shows
 * that SimulatedClock keeps steady time apart from the time of day.
 */
#include "engine/device/date_time.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/device/wall_clock.h"

namespace switchback {

TEST(DateTimeTest, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 5, 1, 9).UnixSeconds(), 1'714'554'000);
    EXPECT_EQ(DateTime(DateTime::MaxTicks).Format("yyyy/MM/dd HH:mm:ss.fff"), "9999/12/31 23:59:59.999");
    // Date drops the 23:05, and 36 hours after midnight on 28 February is noon on the leap day.
    EXPECT_EQ((DateTime(2024, 2, 28, 23, 5).Date() + TimeSpan::FromDays(1.5)).Format("yyyyMMddHHmm"), "202402291200");
}

TEST(DateTimeTest, RefusesWhatItCannotHold) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1) - TimeSpan(1), std::out_of_range);
    // The sum would not fit in 64 bits, so the range has to be checked without overflowing first.
    EXPECT_THROW(DateTime(2024, 1, 1) + TimeSpan(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
}

TEST(SimulatedClockTest, SteadyTimeIgnoresTheUserSettingTheClock) {
    SimulatedClock clock;
    clock.Advance(2.0);
    // Moves the time of day only. A minute later it is 23:01 UTC, or 01:01 the next day at +2
    // hours, while steady time is 2 + 60 = 62.
    clock.SetUtcNow(DateTime(2020, 1, 1, 23));
    clock.SetUtcOffset(TimeSpan::FromHours(2));
    clock.Advance(60.0);

    EXPECT_EQ(clock.LocalNow(), DateTime(2020, 1, 2, 1, 1));
    EXPECT_EQ(clock.SteadySeconds(), 62.0);
}

}  // namespace switchback
