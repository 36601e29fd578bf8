/*
 * Runs the built programs as separate processes and judges them by what they print and by their
 * exit status. The simulator prints its report as one line of JSON, read before waiting for its
 * end; its error output is discarded so that it cannot mix with the report. Runs share a game only
 * where they are given the same data folder.
 */
#include "engine/assets/json.h"
#include "engine/device/temporary_folder.h"
#include "play/process.h"

namespace switchback {
namespace {

JsonValue Simulate(const TemporaryFolder& folder, const std::string& options) {
    Process simulator(
        fmt::format("{} --data-dir {} {} 2>/dev/null", Program("switchback-sim"), folder.Path(), options));
    const std::string report = simulator.ReadLine();
    EXPECT_EQ(simulator.Wait(), 0);
    return ParseJson(report, "report");
}

std::string HashAfterPlaying(int seed) {
    // The temporary folder lives until the whole expression ends, so it outlasts the run, and each
    // run starts without a save.
    return Simulate(TemporaryFolder(), fmt::format("--seed {} --seconds 240 --play", seed)).Find("state_hash")->text;
}

TEST(CommandLineTest, TheSameSeedPlaysOutAlikeInTwoProcessesAndAnotherDoesNot) {
    const std::string hash = HashAfterPlaying(1);
    EXPECT_EQ(HashAfterPlaying(1), hash);
    EXPECT_NE(HashAfterPlaying(2), hash);
}

TEST(CommandLineTest, ANewProcessGoesOnFromTheSave) {
    const TemporaryFolder folder;
    const JsonValue fresh = Simulate(TemporaryFolder(), "--seed 1 --seconds 5");
    const JsonValue played = Simulate(folder, "--seed 1 --seconds 120 --play");
    const JsonValue resumed = Simulate(folder, "--seed 1 --seconds 5");
    EXPECT_LT(played.Find("locked")->integer, fresh.Find("locked")->integer);
    EXPECT_EQ(resumed.Find("locked")->integer, played.Find("locked")->integer);
    // Nobody plays in the resumed run, so its five seconds may earn money but spend none.
    EXPECT_GE(resumed.Find("wallet")->integer, played.Find("wallet")->integer);
    EXPECT_EQ(resumed.Find("errors")->integer, 0);
}

TEST(CommandLineTest, BadArgumentsGiveUsage) {
    for (const char* options : {"", "--data-dir d --seed 1", "--data-dir d --seed x --seconds 1",
                                "--data-dir d --seed 1 --seconds -1", "--data-dir d --seed 1 --seconds 1 --fast"}) {
        Process simulator(fmt::format("{} {} 2>&1", Program("switchback-sim"), options));
        EXPECT_THAT(simulator.ReadLine(), testing::StartsWith("usage:")) << options;
        EXPECT_EQ(simulator.Wait(), 2) << options;
    }
}

TEST(CommandLineTest, WithoutADisplayTheGameSaysSoAndFails) {
    // Each -u takes a variable out of the game's environment, so that it finds no display even
    // when the tests run on a desktop.
    Process game("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR " + Program("switchback") +
                 " 2>&1");
    std::string output;
    for (std::string line; !(line = game.ReadLine()).empty();) {
        output += line;
    }
    EXPECT_THAT(output, testing::HasSubstr("display"));
    EXPECT_EQ(game.Wait(), 1);
}

}  // namespace
}  // namespace switchback
