/*
 * Breaks off a save at one file operation after another and checks that the next start still loads
 * a whole save. An undisturbed save is recorded first as a list of operations; the save is then
 * repeated with a failure or a kill at each index of that list. The rename is the turning point:
 * up to it the old day count loads, after it the new one. The last test starves a real save of
 * disk space instead.
 */
#include <sys/resource.h>

#include <csignal>

#include "game/save_test.h"
#include "support/faulty_file_system.h"
#include "ui/popups/ui_message_popup.h"
#include "ui/root/game_ui.h"

namespace switchback {
namespace {

using Operation = FaultyFileSystem::Operation;

class InterruptedSaveTest : public SaveTest {
protected:
    // The saves laid down hold 1 and the interrupted save holds 2, so the loaded day count tells
    // which of them won.
    static constexpr int PreviousDays = 1;
    static constexpr int NewDays = 2;

    /// A full folder, so that the next save also prunes.
    void LayDownSaves() {
        for (const std::string& path : GameProfile::GetFilePaths()) {
            Files().Remove(path);
        }
        for (int i = 0; i < GameProfile::MaxFileCount; ++i) {
            WriteSave(fmt::format(R"("NumberOfDays": {})", PreviousDays));
        }
    }

    /// Every file operation of one save, in order.
    std::vector<Operation> TraceSave() {
        LayDownSaves();
        std::vector<Operation> trace;
        // The recorder writes into a local by reference, so it must not run once this method has
        // returned.
        CurrentDevice().files = std::make_shared<FaultyFileSystem>([&](Operation next) { trace.push_back(next); });
        SaveWithDays(NewDays);
        Restart();
        return trace;
    }

    static bool SaveInterruptedAt(std::ptrdiff_t step, void (*interrupt)()) {
        // The count drops with each operation and strikes at 0: a step of 2 lets two operations
        // pass and interrupts the third. After that it is negative, so later operations go
        // through.
        CurrentDevice().files = std::make_shared<FaultyFileSystem>([step, interrupt](Operation) mutable {
            if (step-- == 0) {
                interrupt();
            }
        });
        return SaveWithDays(NewDays);
    }

    static std::ptrdiff_t StepOf(Operation operation, const std::vector<Operation>& trace) {
        return std::ranges::find(trace, operation) - trace.begin();
    }

    /// The next start finds nothing but whole saves, and no fewer than there were.
    void ExpectNextStartLoads(int days) {
        Restart();
        // This has to run before the files are counted, as it clears the temporary file that a
        // killed save leaves.
        GameProfile::InitializeStore();
        EXPECT_EQ(NewestSave()->NumberOfDays, days);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        EXPECT_GE(SaveCount(), GameProfile::MaxFileCount);
        EXPECT_EQ(Files().ListFiles(DataDirectory()).size(), SaveCount());
    }
};

TEST_F(InterruptedSaveTest, NothingIsPrunedUntilTheNewSaveIsOnTheDisk) {
    std::vector<Operation> changes = TraceSave();
    std::erase_if(changes, [](Operation step) {
        return step == Operation::List || step == Operation::Probe || step == Operation::ReadDate;
    });
    EXPECT_THAT(changes, testing::ElementsAre(Operation::MakeDirectory, Operation::Write, Operation::SetDate,
                                              Operation::FlushFile, Operation::Rename, Operation::FlushDirectory,
                                              Operation::Remove));
}

TEST_F(InterruptedSaveTest, AnyOperationMayFail) {
    const std::vector<Operation> trace = TraceSave();
    for (std::ptrdiff_t step = 0; step < std::ssize(trace); ++step) {
        SCOPED_TRACE(step);
        LayDownSaves();
        // A failed directory flush returns false although the rename is done, so the check below
        // still expects the new days.
        EXPECT_EQ(SaveInterruptedAt(step, FaultyFileSystem::Fail), step > StepOf(Operation::FlushDirectory, trace));
        EXPECT_EQ(TakeErrors().size(), 1);
        EXPECT_EQ(Files().ListFiles(DataDirectory()).size(), SaveCount()) << "The temporary file is left.";
        ExpectNextStartLoads(step > StepOf(Operation::Rename, trace) ? NewDays : PreviousDays);
    }
}

TEST_F(InterruptedSaveTest, TheProcessMayBeKilledAtAnyOperation) {
    const std::vector<Operation> trace = TraceSave();
    for (std::ptrdiff_t step = 0; step < std::ssize(trace); ++step) {
        SCOPED_TRACE(step);
        LayDownSaves();
        // The death test runs the save in a child process, so this process survives and finds the
        // child's files on the disk.
        EXPECT_EXIT(SaveInterruptedAt(step, [] { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
        ExpectNextStartLoads(step > StepOf(Operation::Rename, trace) ? NewDays : PreviousDays);
    }
}

TEST_F(InterruptedSaveTest, AFullDiskIsToldAndCostsOnlyWhatCameAfterTheLastSave) {
    StartGame();
    GiveMoney(5);
    Game::Instance().SaveProfile();
    GiveMoney(2);

    // The system then takes the first bytes of any file and refuses the rest.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowering just the soft limit lets the process raise it again afterwards.
    const rlimit full{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Engine::Current().SetPaused(true);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(GameUI::Instance().MessagePopup()->IsShown());
    EXPECT_TRUE(HasLogged("Failed to save 'profile_"));
    TakeErrors();
    Restart();
    StartGame();
    // Of the 7 given, the 2 that came after the save are lost.
    EXPECT_EQ(Money(), 5);
}

}  // namespace
}  // namespace switchback
