// The short form starts with everything unlocked. With ENDURANCE_HOURS, which tools/endurance sets, it is a new game.

#include <malloc.h>

#include "engine/device/device.h"
#include "engine/device/temporary_folder.h"
#include "game/levels/normal_level.h"
#include "play/play_record.h"
#include "sim/simulation.h"

namespace switchback {
namespace {

using testing::IsEmpty;

constexpr int Minute = 60;
constexpr double LongestHike = 15 * Minute;
/// Pools and lists still find new high marks now and then.
constexpr double MostGrowth = 1.05;

double MebibytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The autoplayer goes on and on, and each stretch of its game must be as healthy as the one before.
class EnduranceTest : public testing::Test {
protected:
    void SetUp() override {
        _simulation.StartPlaying();
        _simulation.RunFor(5);
        ASSERT_TRUE(_simulation.HasLevel());
    }

    /// The first stretch only sets the marks.
    void PlayStretches(int count, int seconds) {
        // What was unlocked for free shows as money spent that nobody ever had.
        const std::int64_t gifts = _simulation.MakeReport().moneyUnaccounted;
        _simulation.RunFor(seconds);
        const double firstMemory = MebibytesInUse();
        Report before = _simulation.MakeReport();
        for (int stretch = 2; stretch <= count; ++stretch) {
            SCOPED_TRACE(fmt::format("stretch {}", stretch));
            EXPECT_THAT(IdlersDuring(seconds), IsEmpty());
            const double memory = MebibytesInUse();
            const Report after = _simulation.MakeReport();
            fmt::print("{:.0f} min: {:.1f} MiB (from {:.1f}), {} hikers gone home, the slowest in {:.0f} s\n",
                       after.gameSeconds / Minute, memory, firstMemory, after.hikersLeft, after.oldestHikerSeconds);

            EXPECT_LE(memory, firstMemory * MostGrowth);
            EXPECT_EQ(after.errors, 0);
            EXPECT_EQ(after.moneyUnaccounted, gifts);
            EXPECT_LE(after.oldestHikerSeconds, LongestHike);
            EXPECT_GT(after.hikersAtSummit, before.hikersAtSummit);
            EXPECT_NE(after.wallet, before.wallet) << "The player is stuck.";
            before = after;
        }
    }

private:
    std::vector<std::string> IdlersDuring(int seconds) {
        PlayRecord record;
        for (int frame = 0; frame < seconds * Simulation::FramesPerSecond; ++frame) {
            _simulation.Step();
            record.Take();
        }
        return record.Idlers();
    }

    TemporaryFolder _dataDirectory;
    Simulation _simulation{MakeSimulatedDevice(_dataDirectory.Path(), 1), {.printsLog = false}};
};

TEST_F(EnduranceTest, GameKeepsGoingInTheSameMemory) {
    if (const char* hours = std::getenv("ENDURANCE_HOURS")) {
        PlayStretches(std::max(std::stoi(hours), 2), 60 * Minute);
    } else {
        NormalLevel::Current()->UnlockAll();
        PlayStretches(2, 15 * Minute);
    }
}

}  // namespace
}  // namespace switchback
