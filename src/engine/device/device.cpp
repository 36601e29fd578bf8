#include "engine/device/device.h"

#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <system_error>
#include <utility>

namespace switchback {
namespace {

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : ".";
}

std::string UserDataDirectory() {
    // By the XDG rules a relative path in the variable counts as unset.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome == '/') {
        return dataHome;
    }
    return Path::Join(HomeDirectory(), ".local/share");
}

Device MakeDeviceWithDataIn(std::string dataDirectory) {
    // A limit on file sizes then fails the write, as a full disk does, and does not end the process.
    std::signal(SIGXFSZ, SIG_IGN);

    Device device;
    device.dataDirectory = std::move(dataDirectory);
    device.files = std::make_shared<DiskFileSystem>();
    device.preferences =
        std::make_shared<Preferences>(device.files, Path::Join(device.dataDirectory, Preferences::FileName));
    device.clipboard = std::make_shared<Clipboard>();
    device.vibrator = std::make_shared<Vibrator>();
    try {
        device.files->MakeDirectory(device.dataDirectory);
    } catch (const std::system_error&) {
        // The game can still be played; the first write reports the trouble.
    }
    return device;
}

}  // namespace

Device MakeDesktopDevice() {
    Device device = MakeDeviceWithDataIn(Path::Join(UserDataDirectory(), "switchback"));
    std::random_device entropy;
    device.randomSeed = std::uniform_int_distribution<std::uint64_t>()(entropy);
    device.clock = std::make_shared<SystemClock>();
    device.locale = Locale::FromEnvironment();
    device.links = std::make_shared<DesktopLinkOpener>();
    return device;
}

Device MakeSimulatedDevice(std::string dataDirectory, std::uint64_t seed) {
    Device device = MakeDeviceWithDataIn(std::move(dataDirectory));
    device.randomSeed = seed;
    device.clock = std::make_shared<SimulatedClock>();
    device.locale.name = "en-US";
    device.links = std::make_shared<RecordingLinkOpener>();
    return device;
}

}  // namespace switchback
