#include <unistd.h>

#include <filesystem>

#include "engine/device/device.h"
#include "engine/scene/log.h"
#include "play/level_queries.h"
#include "play/play_record.h"
#include "sim/simulation.h"
#include "world/camps/camp.h"

namespace switchback {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

constexpr double Minute = 60;

/// The autoplayer on the shipped mountain, from an empty data directory.
class PlaythroughTest : public testing::Test {
protected:
    ~PlaythroughTest() override {
        _record.reset();
        _simulation.reset();
        std::filesystem::remove_all(_dataDirectory);
    }

    void Start(std::uint64_t seed) {
        _record.reset();
        _simulation.reset();
        _simulation.emplace(MakeSimulatedDevice(_dataDirectory, seed), EngineOptions{.printsLog = false});
        // The game mends some faults of a level with only a warning, such as a hiker who is cut off from the exit.
        MessageLogged().Subscribe(
            _logListener, [](const LogMessage& message) { EXPECT_NE(message.type, LogType::Warning) << message.text; });
        _simulation->StartPlaying();
        for (int frame = 0; frame < 10 * Simulation::FramesPerSecond && !_simulation->HasLevel(); ++frame) {
            _simulation->Step();
        }
        ASSERT_TRUE(_simulation->HasLevel());
        _record.emplace();
    }

    /// Plays until the condition holds, or else for this long.
    void Play(
        double seconds, const std::function<bool()>& isEnough = [] { return false; }) {
        for (double left = seconds * Simulation::FramesPerSecond; left > 0 && !isEnough(); --left) {
            _simulation->Step();
            _record->Take();
        }
    }

    const std::string _dataDirectory = fmt::format("{}switchback-playthrough-{}", testing::TempDir(), getpid());
    Object _logListener;
    std::optional<Simulation> _simulation;
    std::optional<PlayRecord> _record;
};

TEST_F(PlaythroughTest, FirstUnlocksComeQuicklyAndOutlastARestart) {
    ASSERT_NO_FATAL_FAILURE(Start(2));
    Play(3 * Minute);

    ASSERT_GE(_record->UnlockTimes().size(), 5u);
    EXPECT_LE(_record->UnlockTimes().front(), 30);
    EXPECT_TRUE(NormalLevel::Current()->Camps().front()->IsBuilt());
    _simulation->Quit();
    const Report before = _simulation->MakeReport();
    EXPECT_EQ(before.errors, 0);
    EXPECT_EQ(before.moneyUnaccounted, 0);
    EXPECT_GT(before.hikersLeft, 0);

    ASSERT_NO_FATAL_FAILURE(Start(2));
    const Report after = _simulation->MakeReport();
    EXPECT_EQ(after.errors, 0);
    EXPECT_EQ(after.locked, before.locked);
    EXPECT_EQ(after.objectivesLeft, before.objectivesLeft);
    EXPECT_GE(after.wallet, before.wallet);  // Coins in flight are saved as arrived.
}

TEST_F(PlaythroughTest, WholeMountainOpensWithinTheHourAndEverybodyWorks) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    Play(60 * Minute, [this] { return _record->IsEverythingOpen(); });
    ASSERT_TRUE(_record->IsEverythingOpen());
    EXPECT_LE(_record->UnlockTimes().front(), 30);
    EXPECT_LE(_record->LongestWaitForAnUnlock(), 2 * Minute);
    EXPECT_THAT(_record->UnlockTimes().back(), AllOf(Ge(30 * Minute), Le(60 * Minute)));

    // Time for the last workers to get going, and for hikers to walk the whole trail.
    Play(5 * Minute);
    EXPECT_THAT(_record->Idlers(), IsEmpty());
    const Report report = _simulation->MakeReport();
    EXPECT_EQ(report.state, "running");
    EXPECT_EQ(report.objectivesLeft, 0);
    EXPECT_EQ(report.errors, 0);
    EXPECT_EQ(report.moneyUnaccounted, 0);
    EXPECT_GE(report.hikersAtSummit, 10);
    EXPECT_LE(report.oldestHikerSeconds, 15 * Minute);
}

}  // namespace
}  // namespace switchback
