/*
 * Joins a window to a device, builds the engine around them, loads the boot scene and runs until
 * the engine has an exit code. A standard exception that escapes becomes a message on stderr and a
 * failure code.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "app/types.h"
#include "engine/device/device.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"

namespace switchback {
namespace {

#ifdef SWITCHBACK_DEBUG_BUILD
constexpr bool IsDebugBuild = true;
#else
constexpr bool IsDebugBuild = false;
#endif

int Play() {
    Window window("Switchback");
    Device device = MakeDesktopDevice();
    // Must precede the move into the engine, which leaves this local device spent.
    window.Equip(device);

    Engine engine(std::move(device), {.registerTypes = RegisterAllTypes, .isDebugBuild = IsDebugBuild});
    window.Connect();
    Scene::Load("scenes/boot");
    window.Run(engine);
    return engine.ExitCode();
}

}  // namespace
}  // namespace switchback

int main() {
    try {
        return switchback::Play();
    } catch (const std::exception& error) {
        fmt::print(stderr, "switchback: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
