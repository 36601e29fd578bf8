#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/date_time.h"

namespace switchback {

/// The file operations of the game's own data, each small enough for a test to make it fail alone.
/// Failures throw std::system_error, with the path in the message.
class FileSystem {
public:
    static constexpr std::size_t DefaultMaxSize = std::size_t{64} << 20;

    /// What stands under a name. A link is a link, wherever it points.
    enum class Kind { Missing, File, Link, Other };

    virtual ~FileSystem() = default;

    /// False also when the system cannot tell; where that matters, ask KindOf.
    virtual bool FileExists(const std::string& path) const = 0;
    /// Throws when the system cannot tell, which is not the same as Missing.
    virtual Kind KindOf(const std::string& path) const = 0;
    /// The names of a folder's files, sorted, without its sub-folders. A missing folder has none.
    virtual std::vector<std::string> ListFiles(const std::string& directory) const = 0;
    /// A file of more than `maxSize` bytes is a failure.
    virtual std::string Read(const std::string& path, std::size_t maxSize) const = 0;
    /// In UTC.
    virtual DateTime LastWriteTime(const std::string& path) const = 0;

    /// Also makes the folders above it. An existing folder is fine.
    virtual void MakeDirectory(const std::string& directory) = 0;
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    /// Creates the file when it is missing.
    virtual void Append(const std::string& path, std::string_view bytes) = 0;
    virtual void SetLastWriteTime(const std::string& path, DateTime utc) = 0;
    /// Returns once the file's bytes, or the folder's list of names, would survive a power cut.
    virtual void Flush(const std::string& path) = 0;
    /// Takes the place of `to` in one step, if there is one.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// A missing file is fine.
    virtual void Remove(const std::string& path) = 0;

    std::string ReadAll(const std::string& path) const { return Read(path, DefaultMaxSize); }

    /// Writes through a temporary file, so that whatever happens `path` holds its old bytes or all of the new ones.
    /// Its last-write time will be no earlier than `notBefore`, whatever the clock says. When a link or a folder stands
    /// under the temporary name, the write fails and leaves it alone.
    void WriteAtomically(const std::string& path, std::string_view bytes, DateTime notBefore = {});
    /// Removes the temporary files that a killed run left in a folder, for those files whose names `isOwnName` accepts.
    /// A player's file that only looks like one is kept.
    void RemoveUnfinishedWrites(const std::string& directory,
                                const std::function<bool(const std::string& name)>& isOwnName);
};

/// The real disk.
class DiskFileSystem : public FileSystem {
public:
    bool FileExists(const std::string& path) const override;
    Kind KindOf(const std::string& path) const override;
    std::vector<std::string> ListFiles(const std::string& directory) const override;
    std::string Read(const std::string& path, std::size_t maxSize) const override;
    DateTime LastWriteTime(const std::string& path) const override;
    void MakeDirectory(const std::string& directory) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Append(const std::string& path, std::string_view bytes) override;
    void SetLastWriteTime(const std::string& path, DateTime utc) override;
    void Flush(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
};

namespace Path {

/// An absolute `name` stands for itself.
std::string Join(const std::string& directory, const std::string& name);
std::string FileName(const std::string& path);
std::string Directory(const std::string& path);

}  // namespace Path

}  // namespace switchback
