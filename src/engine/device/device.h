#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/device/clipboard.h"
#include "engine/device/file_system.h"
#include "engine/device/link_opener.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/device/user_locale.h"
#include "engine/device/vibrator.h"
#include "engine/device/wall_clock.h"

namespace switchback {

enum class PlatformType { Android, IPhone, Desktop };

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Everything the game learns from, or does to, the machine it runs on. Replace any member before the engine starts.
struct Device {
    /// The game is a phone game, and its window stands for the phone.
    PlatformType platform = PlatformType::Android;
    std::uint64_t randomSeed = 0;
    std::shared_ptr<WallClock> clock;
    Locale locale;

    /// Where saves, logs and preferences are kept; no slash at its end.
    std::string dataDirectory;
    std::shared_ptr<FileSystem> files;
    std::shared_ptr<Preferences> preferences;

    Screen screen;
    DisplaySettings display;

    /// Nothing in the game uses the network, so this is a setting rather than a measurement.
    Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
    std::shared_ptr<LinkOpener> links;
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<Vibrator> vibrator;
};

/// The machine itself, with its data in $XDG_DATA_HOME/switchback.
Device MakeDesktopDevice();

/// A device on which a run repeats exactly: a SimulatedClock, the locale en-US and a RecordingLinkOpener.
/// Its files are real ones.
Device MakeSimulatedDevice(std::string dataDirectory, std::uint64_t seed);

/// The device of the running engine.
Device& CurrentDevice();

}  // namespace switchback
