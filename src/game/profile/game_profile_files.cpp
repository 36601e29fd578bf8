// The save-file store of GameProfile.

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/device/device.h"
#include "engine/device/gzip.h"
#include "engine/platform/notification_schedule.h"
#include "game/profile/game_profile.h"

namespace switchback {
namespace {

/// Hundreds of times a real save, packed or unpacked. Anything larger is damaged.
constexpr std::size_t MaxSaveSize = std::size_t{8} << 20;

FileSystem& Files() {
    return *CurrentDevice().files;
}

std::string FullPath(const std::string& name) {
    return Path::Join(GameProfile::DirectoryPath(), name);
}

std::string ReadCompressed(const std::string& path) {
    return Gzip::Decompress(Files().Read(path, MaxSaveSize), MaxSaveSize);
}

/// Saves are ranked by their files' dates, so a new one must be dated after the others even if the clock went back.
DateTime JustAfterNewestSave() {
    const std::vector<std::string> paths = GameProfile::GetFilePaths();
    if (paths.empty()) {
        return {};
    }
    const std::int64_t ticks = Files().LastWriteTime(paths.front()).Ticks() + TimeSpan::TicksPerMillisecond;
    return DateTime(std::min(ticks, DateTime::MaxTicks));
}

std::string SaveNameAt(DateTime time) {
    return fmt::format("{}_{}", GameProfile::FileName, time.Format(GameProfile::StampFormat));
}

/// A clock that was set back may come upon the name of an earlier save, which must not be replaced, nor anything else
/// that stands under a save's name. A name that cannot be looked at may be taken too, and so it ends the save.
std::optional<std::string> FreeSaveName() {
    for (DateTime time = DateTime::UtcNow();; time = time + TimeSpan::FromMilliseconds(1)) {
        std::string name = SaveNameAt(time);
        try {
            if (Files().KindOf(FullPath(name)) == FileSystem::Kind::Missing) {
                return name;
            }
        } catch (const std::exception& error) {
            LogException(error);
            LogInfo("Cannot tell whether '" + name + "' is taken, so it is not saved over");
            LogInfo("Failed to save '" + name + "', aborting...");
            return std::nullopt;
        }
    }
}

/// Nothing under `name` is removed after a failure: the atomic write leaves nothing there, and the name may be taken.
bool TryWrite(const GameProfile& profile, const std::string& name, bool isCompressed) {
    const bool isWritten = Guarded([&] {
        const std::string json = ToJson(profile);
        Files().WriteAtomically(FullPath(name), isCompressed ? Gzip::Compress(json) : json, JustAfterNewestSave());
    });
    if (!isWritten) {
        LogInfo("Failed to save '" + name + "', aborting...");
    }
    return isWritten;
}

/// The files that are written through a temporary file into the save folder: the saves, and the device's own two.
bool IsWrittenAtomically(const std::string& name) {
    return GameProfile::IsSaveName(name) || name == Preferences::FileName || name == NotificationSchedule::FileName;
}

void PruneAllBut(const std::string& newestPath) {
    std::vector<std::string> olderPaths = GameProfile::GetFilePaths();
    std::erase(olderPaths, newestPath);
    for (std::size_t i = GameProfile::MaxFileCount - 1; i < olderPaths.size(); ++i) {
        GameProfile::DeleteFile(Path::FileName(olderPaths[i]));
    }
}

}  // namespace

GameProfile::StoreSettings GameProfile::SaveSettings() {
    return {.path = Path::Join(CurrentDevice().dataDirectory, std::string(FileName) + "_keys")};
}

std::string GameProfile::DirectoryPath() {
    return Path::Directory(SaveSettings().path);
}

bool GameProfile::IsSaveName(std::string_view name) {
    const std::string_view prefix = FileName;
    const std::size_t stampLength = std::string_view(StampFormat).size();
    return name.size() == prefix.size() + 1 + stampLength && name.starts_with(prefix) && name[prefix.size()] == '_' &&
           std::ranges::all_of(name.substr(prefix.size() + 1), [](char c) { return c >= '0' && c <= '9'; });
}

void GameProfile::InitializeStore() {
    Guarded([] { Files().RemoveUnfinishedWrites(DirectoryPath(), IsWrittenAtomically); });
}

bool GameProfile::FileExists() {
    return !GetFilePaths().empty();
}

std::vector<std::string> GameProfile::GetFilePaths() {
    std::vector<std::pair<DateTime, std::string>> saves;
    for (const std::string& name : Files().ListFiles(DirectoryPath())) {
        // The game writes its saves as files, never as links, so a link under a save's name is the player's.
        if (IsSaveName(name) && Files().KindOf(FullPath(name)) == FileSystem::Kind::File) {
            saves.emplace_back(Files().LastWriteTime(FullPath(name)), FullPath(name));
        }
    }
    std::sort(saves.begin(), saves.end(), std::greater());

    std::vector<std::string> paths;
    paths.reserve(saves.size());
    for (auto& [lastWriteTime, path] : saves) {
        paths.push_back(std::move(path));
    }
    return paths;
}

void GameProfile::DeleteFile(const std::string& fileName) {
    Guarded([&] {
        if (IsSaveName(fileName) && Files().KindOf(FullPath(fileName)) == FileSystem::Kind::File) {
            Files().Remove(FullPath(fileName));
        } else {
            LogInfo("'" + fileName + "' is not a save, and is kept");
        }
    });
}

bool GameProfile::SaveFile(const GameProfile& profile) {
    const std::optional<std::string> name = FreeSaveName();
    if (!name || !TryWrite(profile, *name, SaveSettings().isCompressed)) {
        return false;
    }
    LogInfo("Saved as '" + *name + "'");
    Guarded([&] { PruneAllBut(FullPath(*name)); });
    return true;
}

bool GameProfile::SaveFile(const GameProfile& profile, const std::string& path, bool isCompressed) {
    LogInfo(path);
    return TryWrite(profile, path, isCompressed);
}

bool GameProfile::LoadFile(std::shared_ptr<GameProfile>& profile, bool migrate) {
    const std::vector<std::string> paths = GetFilePaths();
    if (paths.empty()) {
        throw Error("No save found");
    }
    std::exception_ptr firstError;
    for (const std::string& path : paths) {
        LogInfo("Try loading '" + Path::FileName(path) + "'...");
        try {
            return LoadJson(profile, ReadCompressed(path), migrate);
        } catch (const std::exception& error) {
            LogException(error);
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    LogInfo(
        fmt::format("Failed to load all {} saves, throwing first exception\n{}", paths.size(), fmt::join(paths, "\n")));
    std::rethrow_exception(firstError);
}

bool GameProfile::LoadFile(std::shared_ptr<GameProfile>& profile, const std::string& path, bool migrate) {
    std::string json;
    try {
        json = ReadCompressed(FullPath(path));
    } catch (const std::exception&) {
        json = Files().Read(FullPath(path), MaxSaveSize);
    }
    return LoadJson(profile, json, migrate);
}

}  // namespace switchback
