#include <charconv>
#include <cstdlib>

#include "engine/assets/fields.h"
#include "engine/device/device.h"
#include "engine/render/graphics.h"
#include "sim/simulation.h"

namespace switchback {
namespace {

constexpr int ExitUsage = 2;
constexpr double LongestRun = 1e9;
constexpr const char* Usage =
    "usage: switchback-sim --data-dir DIR --seed N --seconds S [--play] [--screenshot FILE.png]\n"
    "Runs the game without a window, saves it in DIR and prints a report as one line of JSON.\n"
    "  --play        an autoplayer plays, by touches alone\n"
    "  --screenshot  saves a picture of the last frame\n";

struct Arguments {
    std::string dataDirectory;
    std::optional<std::uint64_t> seed;
    std::optional<double> seconds;
    bool plays = false;
    std::string screenshot;
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Arguments> Parse(std::span<char*> words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view option = words[i];
        if (option == "--play") {
            arguments.plays = true;
            continue;
        }
        if (++i == words.size()) {
            return std::nullopt;
        }
        if (option == "--data-dir") {
            arguments.dataDirectory = words[i];
        } else if (option == "--seed") {
            arguments.seed = ParseNumber<std::uint64_t>(words[i]);
        } else if (option == "--seconds") {
            arguments.seconds = ParseNumber<double>(words[i]);
        } else if (option == "--screenshot") {
            arguments.screenshot = words[i];
        } else {
            return std::nullopt;
        }
    }
    const bool hasLength = arguments.seconds && *arguments.seconds >= 0 && *arguments.seconds <= LongestRun;
    return !arguments.dataDirectory.empty() && arguments.seed && hasLength ? std::optional(arguments) : std::nullopt;
}

Report Run(const Arguments& arguments) {
    Simulation simulation(MakeSimulatedDevice(arguments.dataDirectory, *arguments.seed));
    if (arguments.plays) {
        simulation.StartPlaying();
    }
    simulation.RunFor(*arguments.seconds);
    if (!arguments.screenshot.empty()) {
        StartOffscreenGraphics({.samples = 4});
        SaveScreenshot(arguments.screenshot);
    }
    simulation.Quit();
    return simulation.MakeReport();
}

}  // namespace
}  // namespace switchback

int main(int count, char** words) {
    using namespace switchback;
    const std::optional<Arguments> arguments = Parse(std::span(words, count).subspan(1));
    if (!arguments) {
        fmt::print(stderr, "{}", Usage);
        return ExitUsage;
    }
    try {
        fmt::print("{}\n", ToJson(Run(*arguments)));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "switchback-sim: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
