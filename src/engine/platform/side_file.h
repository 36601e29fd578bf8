#pragma once

#include <functional>
#include <string>

namespace switchback {

class FileSystem;

/// Works on a file of the data directory that the game can do without: a failure is only logged, as a warning.
void UseSideFile(const std::string& name, const std::function<void(FileSystem&, const std::string& path)>& use);

}  // namespace switchback
