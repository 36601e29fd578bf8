/*
 * Keeps key-value pairs in per-engine state and writes the whole map to the side file on each Set,
 * so the file does not depend on an orderly exit and a failed write leaves the pair in memory.
 */
#include "engine/platform/crash_metadata.h"

#include "engine/assets/fields.h"
#include "engine/device/file_system.h"
#include "engine/platform/side_file.h"
#include "engine/scene/per_engine.h"

namespace switchback::CrashMetadata {
namespace {

struct State {
    std::map<std::string, std::string> values;
};

}  // namespace

void Set(const std::string& key, const std::string& value) {
    PerEngine<State>().values[key] = value;
    UseSideFile("crash_metadata.json",
                [](FileSystem& files, const std::string& path) { files.Write(path, ToJson(Values())); });
}

const std::map<std::string, std::string>& Values() {
    return PerEngine<State>().values;
}

}  // namespace switchback::CrashMetadata
