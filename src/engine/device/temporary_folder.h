#pragma once

#include <string>

namespace switchback {

/// A new, empty folder that is removed with all in it: a data directory for runs that must leave the player's alone.
class TemporaryFolder {
public:
    /// Throws std::system_error when it cannot be made.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace switchback
