/*
 * Gives the callback the device's file system and the full path, and turns a std::exception into a
 * warning, so callers get no sign of failure.
 */
#include "engine/platform/side_file.h"

#include "engine/device/device.h"
#include "engine/scene/log.h"

namespace switchback {

void UseSideFile(const std::string& name, const std::function<void(FileSystem&, const std::string& path)>& use) {
    const Device& device = CurrentDevice();
    try {
        use(*device.files, Path::Join(device.dataDirectory, name));
    } catch (const std::exception& error) {
        LogWarning(fmt::format("Going on without {}: {}", name, error.what()));
    }
}

}  // namespace switchback
