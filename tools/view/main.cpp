/*
 * Command line entry of the viewer: parses the arguments, starts an engine on a simulated device
 * and has ViewContent draw the picture.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "app/types.h"
#include "engine/device/device.h"
#include "engine/device/temporary_folder.h"
#include "engine/scene/engine.h"
#include "engine/scene/errors.h"
#include "engine/scene/log.h"
#include "view/viewer.h"

namespace switchback {
namespace {

// The folder is declared before the engine and so is destroyed after it, which keeps the path
// valid while the engine shuts down.
int Run(const ViewOptions& options) {
    // Whatever the content saves must not touch the player's own files.
    const TemporaryFolder dataDirectory;
    Device device = MakeSimulatedDevice(dataDirectory.Path(), 1);
    device.screen.width = options.size.x;
    device.screen.height = options.size.y;

    const Engine engine(std::move(device), {.registerTypes = RegisterAllTypes});
    return Guarded([&] { ViewContent(options); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace switchback

int main(int argc, char** argv) {
    using switchback::ViewOptions;
    try {
        // Skips the program name. The views point into argv, which lasts as long as the program.
        return switchback::Run(ViewOptions::Parse(std::vector<std::string_view>(argv + 1, argv + argc)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "switchback-view: {}\n\n{}", error.what(), ViewOptions::Usage);
        return EXIT_FAILURE;
    }
}
