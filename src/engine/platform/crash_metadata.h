#pragma once

#include <map>
#include <string>

/// What the game was doing, for whoever looks into a crash. Kept in crash_metadata.json in the data directory.
namespace switchback::CrashMetadata {

void Set(const std::string& key, const std::string& value);

/// Everything that was set in this run.
const std::map<std::string, std::string>& Values();

}  // namespace switchback::CrashMetadata
