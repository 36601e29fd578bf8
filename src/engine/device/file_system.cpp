/*
 * Replaces files in one step and carries out the disk operations this needs. WriteAtomically and
 * RemoveUnfinishedWrites are built from FileSystem's virtual operations and the Path helpers, so
 * they run the same over any implementation. DiskFileSystem keeps no state: a read, write or flush
 * opens its own OpenFile, which closes the descriptor when the call ends. Fail turns errno into
 * std::system_error, and std::filesystem throws a subclass of it.
 */
#include "engine/device/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace switchback {
namespace {

constexpr std::string_view UnfinishedPrefix = ".unfinished-";
constexpr std::int64_t NanosecondsPerTick = 100;

// The default for `error` is read from errno at the call, so call this before anything else can
// change errno. Pass a code when no system call set one, as ReadToEnd does with EFBIG.
[[noreturn]] void Fail(const std::string& action, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), "Cannot " + action + " '" + path + "'");
}

class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor out of programs that the game starts, such as xdg-open.
    OpenFile(const std::string& path, int flags)
        : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, Mode)) {
        // A constructor that throws gets no destructor call, so close never sees a negative
        // descriptor.
        if (_descriptor < 0) {
            Fail("open", path);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadToEnd(std::size_t maxSize) const {
        std::string bytes;
        std::array<char, 16384> block;
        while (const std::size_t count =
                   Transfer("read", [&] { return read(_descriptor, block.data(), block.size()); })) {
            // Tested before the block is added, so `bytes` never outgrows `maxSize` and the
            // subtraction cannot wrap. With a limit of 20000, a first block of 16384 leaves room
            // for 3616: a second block of 3617 fails.
            if (count > maxSize - bytes.size()) {
                Fail("read", _path, EFBIG);
            }
            bytes.append(block.data(), count);
        }
        return bytes;
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // write may take fewer bytes than it was offered. If it takes 6 of 10, the next round
            // offers the last 4.
            bytes.remove_prefix(Transfer("write", [&] { return write(_descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void Flush() const {
        // Some file systems cannot flush a folder, and say so with EINVAL.
        if (fsync(_descriptor) != 0 && errno != EINVAL) {
            Fail("flush", _path);
        }
    }

private:
    static constexpr mode_t Mode = 0644;

    template <class Call>
    std::size_t Transfer(const char* action, Call call) const {
        while (true) {
            if (const ssize_t count = call(); count >= 0) {
                return static_cast<std::size_t>(count);
            }
            if (const int error = errno; error != EINTR) {
                Fail(action, _path, error);
            }
        }
    }

    std::string _path;
    int _descriptor;
};

}  // namespace

void FileSystem::WriteAtomically(const std::string& path, std::string_view bytes, DateTime notBefore) {
    const std::string directory = Path::Directory(path);
    // `saves/a.json` is first written as `saves/.unfinished-a.json`. It must share the folder, as
    // rename cannot cross from one file system to another.
    const std::string temporary = Path::Join(directory, std::string(UnfinishedPrefix) + Path::FileName(path));
    MakeDirectory(directory);
    // Only a plain file under the temporary name is one that a killed run left. Anything else is the player's: a
    // link would be written through and then renamed, and so it is neither written nor removed.
    if (const Kind kind = KindOf(temporary); kind != Kind::Missing && kind != Kind::File) {
        Fail("write", temporary, EEXIST);
    }
    try {
        Write(temporary, bytes);
        if (LastWriteTime(temporary) < notBefore) {
            SetLastWriteTime(temporary, notBefore);
        }
        // The bytes must be on disk before the new name points at them, or a power cut could leave
        // `path` with only some of them. The date is set earlier so that this flush covers it too.
        Flush(temporary);
        Rename(temporary, path);
    } catch (const std::exception&) {
        try {
            Remove(temporary);
        } catch (const std::exception&) {
            // The first failure is the one to report; RemoveUnfinishedWrites gets another go at the file.
        }
        throw;
    }
    // Makes the new name itself last. It stands outside the try because the temporary file is gone
    // by now; if this throws, `path` already holds the new bytes.
    Flush(directory);
}

void FileSystem::RemoveUnfinishedWrites(const std::string& directory,
                                        const std::function<bool(const std::string& name)>& isOwnName) {
    for (const std::string& name : ListFiles(directory)) {
        const std::string path = Path::Join(directory, name);
        // `isOwnName` is asked about the final name: `a.json` for `.unfinished-a.json`. KindOf is
        // needed as well, since DiskFileSystem's ListFiles also names links that lead to plain
        // files.
        if (name.starts_with(UnfinishedPrefix) && isOwnName(name.substr(UnfinishedPrefix.size())) &&
            KindOf(path) == Kind::File) {
            Remove(path);
        }
    }
}

bool DiskFileSystem::FileExists(const std::string& path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

FileSystem::Kind DiskFileSystem::KindOf(const std::string& path) const {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        // A name under a file is as free as a missing one: nothing can stand there.
        if (errno == ENOENT || errno == ENOTDIR) {
            return Kind::Missing;
        }
        Fail("look at", path);
    }
    if (S_ISREG(status.st_mode)) {
        return Kind::File;
    }
    return S_ISLNK(status.st_mode) ? Kind::Link : Kind::Other;
}

std::vector<std::string> DiskFileSystem::ListFiles(const std::string& directory) const {
    std::vector<std::string> names;
    if (!std::filesystem::is_directory(directory)) {
        return names;
    }
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(directory)) {
        // An entry that cannot be looked at, such as a link that leads round to itself, is left
        // out and does not end the whole listing.
        if (std::error_code brokenLink; entry.is_regular_file(brokenLink)) {
            names.push_back(entry.path().filename());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string DiskFileSystem::Read(const std::string& path, std::size_t maxSize) const {
    return OpenFile(path, O_RDONLY).ReadToEnd(maxSize);
}

DateTime DiskFileSystem::LastWriteTime(const std::string& path) const {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        Fail("read the date of", path);
    }
    const std::int64_t firstSecond = DateTime().UnixSeconds();
    const std::int64_t lastSecond = DateTime(DateTime::MaxTicks).UnixSeconds();
    // Clamped before the multiplication, so that a wild date on disk cannot overflow the tick
    // count. The rest of the second is cut to whole ticks: 123456789 ns gives 1234567.
    const std::int64_t seconds = std::clamp<std::int64_t>(status.st_mtim.tv_sec, firstSecond, lastSecond);
    return DateTime::UnixEpoch() +
           TimeSpan(seconds * TimeSpan::TicksPerSecond + status.st_mtim.tv_nsec / NanosecondsPerTick);
}

void DiskFileSystem::MakeDirectory(const std::string& directory) {
    std::filesystem::create_directories(directory);
}

void DiskFileSystem::Write(const std::string& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).Write(bytes);
}

void DiskFileSystem::Append(const std::string& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

void DiskFileSystem::SetLastWriteTime(const std::string& path, DateTime utc) {
    const timespec lastRead{.tv_sec = 0, .tv_nsec = UTIME_OMIT};
    // The part of a second goes back to nanoseconds: 1234567 ticks give 123456700.
    const timespec lastWrite{.tv_sec = utc.UnixSeconds(),
                             .tv_nsec = utc.Ticks() % TimeSpan::TicksPerSecond * NanosecondsPerTick};
    if (utimensat(AT_FDCWD, path.c_str(), std::array{lastRead, lastWrite}.data(), 0) != 0) {
        Fail("set the date of", path);
    }
}

void DiskFileSystem::Flush(const std::string& path) {
    // O_RDONLY because a folder cannot be opened for writing. fsync works on the file, not the
    // descriptor, so it covers what an earlier OpenFile wrote.
    OpenFile(path, O_RDONLY).Flush();
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        Fail("rename", from);
    }
}

void DiskFileSystem::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        Fail("remove", path);
    }
}

std::string Path::Join(const std::string& directory, const std::string& name) {
    return std::filesystem::path(directory) / name;
}

std::string Path::FileName(const std::string& path) {
    return std::filesystem::path(path).filename();
}

std::string Path::Directory(const std::string& path) {
    const std::string directory = std::filesystem::path(path).parent_path();
    // A bare `a.json` has no parent path; `.` gives WriteAtomically a real folder to make and
    // flush.
    return directory.empty() ? "." : directory;
}

}  // namespace switchback
