/*
 * Checks how frame times are recorded and read back as percentiles: long ones are cut down to
 * three figures, as 24614 to 24600, negative ones count as 0, and a huge one is reported as
 * 999,000,000.
 */
#include <gtest/gtest.h>

#include "sim/frame_times.h"

namespace switchback {
namespace {

TEST(FrameTimesTest, PercentilesKeepThreeFiguresOverEveryRange) {
    struct Case {
        long microseconds;
        long reported;
    };
    for (const Case& test :
         {Case{0, 0}, Case{-5, 0}, Case{137, 137}, Case{999, 999}, Case{1000, 1000}, Case{24614, 24600},
          Case{99'999, 99'900}, Case{100'000, 100'000}, Case{2'000'000'000, 999'000'000}}) {
        FrameTimes times;
        times.Add(test.microseconds);
        EXPECT_EQ(times.Percentile(0.5), test.reported) << test.microseconds;
    }
}

TEST(FrameTimesTest, APercentileIsTheTimeWithinWhichThatShareRan) {
    FrameTimes times;
    EXPECT_EQ(times.Percentile(0.5), 0);
    for (long frame = 1; frame <= 100; ++frame) {
        times.Add(frame * 10);
    }
    EXPECT_EQ(times.Percentile(0.5), 500);
    // The times are 10 to 1000 in steps of 10, so 99 of the 100 are within 990.
    EXPECT_EQ(times.Percentile(0.99), 990);
    EXPECT_EQ(times.Percentile(1), 1000);
}

}  // namespace
}  // namespace switchback
