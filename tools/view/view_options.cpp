/*
 * Turns the command line into ViewOptions. Parse walks the arguments once, collecting plain ones
 * as paths and handing each option with its value to SetOption, which passes what it does not know
 * on to SetCameraOption. Bad numbers, unknown options and missing paths all end in an
 * ArgumentError.
 */
#include "view/view_options.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/scene/errors.h"

namespace switchback {

namespace {

constexpr float MaxSide = 8192.0f;

/// Numbers with one character between them, as in "3,0,12" or "540x960".
template <glm::length_t N>
glm::vec<N, float> ParseNumbers(std::string_view option, std::string_view text) {
    std::istringstream stream{std::string(text)};
    glm::vec<N, float> numbers;
    // Skips one character before every number but the first, whatever that character is: "3,0,12"
    // reads 3, drops the comma, reads 0, drops the next and reads 12.
    for (glm::length_t i = 0; i < N; ++i) {
        stream.ignore(i > 0 ? 1 : 0) >> numbers[i];
    }
    // Reaching the end is required as well, so "12px" is refused although 12 was read.
    if (stream.fail() || !stream.eof()) {
        throw ArgumentError(fmt::format("{} cannot be '{}'.", option, text));
    }
    return numbers;
}

void SetCameraOption(ViewOptions& options, std::string_view name, std::string_view value) {
    // Parses only when a branch calls it, so an unknown option is reported as such and not as a
    // bad number.
    const auto number = [&] { return ParseNumbers<1>(name, value).x; };
    if (name == "--at") {
        options.target = ParseNumbers<3>(name, value);
    } else if (name == "--distance") {
        options.distance = number();
    } else if (name == "--pitch") {
        options.pitch = number();
    } else if (name == "--yaw") {
        options.yaw = number();
    } else if (name == "--fov") {
        options.fieldOfView = number();
    } else if (name == "--bend") {
        options.bendSize = number();
    } else {
        throw ArgumentError(fmt::format("There is no option {}.", name));
    }
    // Any camera option gets here, so even --fov alone replaces a scene's own camera.
    options.placesCamera = true;
}

void SetOption(ViewOptions& options, std::string_view name, std::string_view value) {
    if (name == "--size") {
        // Out-of-range sides are clamped, not refused: 20000x540 becomes 8192x540.
        options.size = glm::clamp(ParseNumbers<2>(name, value), 1.0f, MaxSide);
    } else if (name == "--seconds") {
        options.seconds = ParseNumbers<1>(name, value).x;
    } else {
        SetCameraOption(options, name, value);
    }
}

}  // namespace

const std::string_view ViewOptions::Usage = R"(Usage: switchback-view CONTENT-PATH... OUT.png [options]

Draws a scene, or templates and models side by side, with a default light where they bring none.

  --size WxH      of the picture (540x960)
  --seconds S     lets the game run for this long first
  --ground        puts a lawn at height 0

A scene's own camera is used unless one of these is given:
  --at X,Y,Z      the point to look at (the middle of everything)
  --distance D    from that point (so that everything fits)
  --pitch P, --yaw Y, --fov F    in degrees (45, 0, 40)
  --bend B        the size of the world bend (0)
)";

ViewOptions ViewOptions::Parse(std::span<const std::string_view> arguments) {
    ViewOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--ground") {
            options.hasGround = true;
        } else if (argument.starts_with("--")) {
            // Takes the next argument as the value even if it starts with dashes, which lets
            // "--pitch -10" work. The comparison keeps the index in range when the option comes
            // last.
            SetOption(options, argument, ++i < arguments.size() ? arguments[i] : "");
        } else {
            options.contentPaths.emplace_back(argument);
        }
    }
    // Two at least, since the last path is the output: "a b out.png" draws a and b into out.png.
    // Options may stand anywhere between them.
    if (options.contentPaths.size() < 2 || !options.contentPaths.back().ends_with(".png")) {
        throw ArgumentError("A content path and a PNG file are needed.");
    }
    options.outputFile = options.contentPaths.back();
    options.contentPaths.pop_back();
    return options;
}

}  // namespace switchback
