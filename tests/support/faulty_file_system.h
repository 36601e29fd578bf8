#pragma once

#include <string>
#include <system_error>

#include "engine/device/file_system.h"

namespace switchback {

/// The real disk, except for one operation that always fails.
class FaultyFileSystem : public DiskFileSystem {
public:
    enum class Operation { Write, FlushFile, Rename, FlushDirectory, Remove };

    explicit FaultyFileSystem(Operation failing) : _failing(failing) {}

    /// Like a full disk, it leaves half of the bytes behind.
    void Write(const std::string& path, std::string_view bytes) override {
        DiskFileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        Attempt(Operation::Write);
        DiskFileSystem::Write(path, bytes);
    }
    void Flush(const std::string& path) override {
        Attempt(FileExists(path) ? Operation::FlushFile : Operation::FlushDirectory);
        DiskFileSystem::Flush(path);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Attempt(Operation::Rename);
        DiskFileSystem::Rename(from, to);
    }
    void Remove(const std::string& path) override {
        Attempt(Operation::Remove);
        DiskFileSystem::Remove(path);
    }

private:
    void Attempt(Operation operation) const {
        if (operation == _failing) {
            throw std::system_error(std::make_error_code(std::errc::io_error), "The disk failed");
        }
    }

    Operation _failing;
};

}  // namespace switchback
