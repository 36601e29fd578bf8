/*
 * Wraps the real disk so that a test can make a chosen file operation fail. Each override reports
 * its operation to one callback and then hands the call to DiskFileSystem, so a callback that
 * throws stops the operation and one that returns lets it through. Write is the exception, as it
 * has already changed the file when it reports.
 */
#pragma once

#include <functional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/device/file_system.h"

namespace switchback {

/// The real disk, except that a test decides what happens before each operation.
class FaultyFileSystem : public DiskFileSystem {
public:
    // The points at which a callback can step in. Flush has two of them, so that a test can fail
    // the flushing of a file and of a directory separately.
    enum class Operation {
        List,
        Probe,
        ReadDate,
        MakeDirectory,
        Write,
        SetDate,
        FlushFile,
        Rename,
        FlushDirectory,
        Remove
    };

    explicit FaultyFileSystem(std::function<void(Operation)> before) : _before(std::move(before)) {}
    /// This one operation always fails.
    explicit FaultyFileSystem(Operation failing)
        : _before([failing](Operation operation) {
              if (operation == failing) {
                  Fail();
              }
          }) {}

    // Public, so that a callback written by a test can raise the same error at a moment of its
    // choice.
    [[noreturn]] static void Fail() {
        throw std::system_error(std::make_error_code(std::errc::io_error), "The disk failed");
    }

    std::vector<std::string> ListFiles(const std::string& directory) const override {
        _before(Operation::List);
        return DiskFileSystem::ListFiles(directory);
    }
    Kind KindOf(const std::string& path) const override {
        _before(Operation::Probe);
        return DiskFileSystem::KindOf(path);
    }
    DateTime LastWriteTime(const std::string& path) const override {
        _before(Operation::ReadDate);
        return DiskFileSystem::LastWriteTime(path);
    }
    void MakeDirectory(const std::string& directory) override {
        _before(Operation::MakeDirectory);
        DiskFileSystem::MakeDirectory(directory);
    }
    /// Goes wrong when half of the bytes are written.
    void Write(const std::string& path, std::string_view bytes) override {
        // Half of the bytes, rounded down, reach the disk before the callback runs: 4 of 9. If it
        // throws, the cut-off file stays behind; if it returns, the full write follows.
        DiskFileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        _before(Operation::Write);
        DiskFileSystem::Write(path, bytes);
    }
    void SetLastWriteTime(const std::string& path, DateTime utc) override {
        _before(Operation::SetDate);
        DiskFileSystem::SetLastWriteTime(path, utc);
    }
    void Flush(const std::string& path) override {
        // Whatever is not an existing file is reported as a directory.
        _before(FileExists(path) ? Operation::FlushFile : Operation::FlushDirectory);
        DiskFileSystem::Flush(path);
    }
    void Rename(const std::string& from, const std::string& to) override {
        _before(Operation::Rename);
        DiskFileSystem::Rename(from, to);
    }
    void Remove(const std::string& path) override {
        _before(Operation::Remove);
        DiskFileSystem::Remove(path);
    }

private:
    // Must not be empty, since calling an empty std::function throws. The const methods can call
    // it even when the callback changes what it has captured.
    std::function<void(Operation)> _before;
};

}  // namespace switchback
