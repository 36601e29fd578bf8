// The short form starts with everything unlocked. With ENDURANCE_HOURS, which tools/endurance sets, it is a new game.

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "engine/device/device.h"
#include "engine/device/temporary_folder.h"
#include "game/levels/normal_level.h"
#include "play/play_record.h"
#include "play/stall_watch.h"
#include "sim/simulation.h"

namespace switchback {
namespace {

using testing::IsEmpty;

constexpr int Minute = 60;
constexpr double LongestHike = 15 * Minute;
/// Pools and lists still find new high marks now and then.
constexpr double MostGrowth = 1.05;

constexpr double Mebibyte = 1 << 20;

struct Memory {
    double heap = 0;      ///< MiB handed out by malloc.
    double resident = 0;  ///< MiB of the process in RAM: the heap, and also what the libraries map for themselves.
};

Memory MemoryInUse() {
    const struct mallinfo2 heap = mallinfo2();
    long pages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return {.heap = static_cast<double>(heap.uordblks + heap.hblkhd) / Mebibyte,
            .resident = static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / Mebibyte};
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
        StallWatch stalls;
        Play(seconds, stalls);
        const Memory first = MemoryInUse();
        Report before = _simulation.MakeReport();
        fmt::print("{:.0f} min: {:.1f} MiB resident, {:.1f} MiB of heap\n", before.gameSeconds / Minute, first.resident,
                   first.heap);
        for (int stretch = 2; stretch <= count; ++stretch) {
            SCOPED_TRACE(fmt::format("stretch {}", stretch));
            PlayRecord record;
            Play(seconds, stalls, &record);
            EXPECT_THAT(record.Idlers(), IsEmpty()) << "Nothing done in a whole stretch.";
            EXPECT_THAT(stalls.TakeStalls(), IsEmpty());
            const Memory memory = MemoryInUse();
            const Report after = _simulation.MakeReport();
            const auto [longestWait, waiter] = stalls.LongestWait();
            fmt::print(
                "{:.0f} min: {:.1f} MiB resident, {:.1f} MiB of heap, {} hikers gone home, the slowest in {:.0f} s, "
                "the longest wait with work {:.0f} s ({})\n",
                after.gameSeconds / Minute, memory.resident, memory.heap, after.hikersLeft, after.oldestHikerSeconds,
                longestWait, waiter);

            EXPECT_LE(memory.heap, first.heap * MostGrowth);
            EXPECT_LE(memory.resident, first.resident * MostGrowth);
            EXPECT_EQ(after.errors, 0);
            EXPECT_EQ(after.moneyUnaccounted, gifts);
            EXPECT_LE(after.oldestHikerSeconds, LongestHike);
            EXPECT_GT(after.hikersAtSummit, before.hikersAtSummit);
            EXPECT_NE(after.wallet, before.wallet) << "The player is stuck.";
            before = after;
        }
    }

private:
    void Play(int seconds, StallWatch& stalls, PlayRecord* record = nullptr) {
        for (int frame = 0; frame < seconds * Simulation::FramesPerSecond; ++frame) {
            _simulation.Step();
            stalls.Take();
            if (record) {
                record->Take();
            }
        }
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
