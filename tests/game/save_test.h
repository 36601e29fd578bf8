#pragma once

#include <string>

#include "engine/device/gzip.h"
#include "game/profile/game_profile.h"
#include "support/game_test.h"

namespace switchback {

/// For tests that lay save files down by hand.
class SaveTest : public GameTest {
protected:
    static FileSystem& Files() { return *CurrentDevice().files; }
    static SimulatedClock& Clock() { return static_cast<SimulatedClock&>(*CurrentDevice().clock); }

    /// Each is newer than the one before, and dated as if the clock had since been set back by years.
    void WriteSaveBytes(const std::string& bytes) {
        const std::string path = Path::Join(DataDirectory(), fmt::format("profile_{}", ++_saveCount));
        Files().Write(path, bytes);
        Files().SetLastWriteTime(path, DateTime(2100, 1, 1) + TimeSpan::FromMinutes(_saveCount));
    }

    /// A sound save on the test level; `keys` are added to it or replace its own.
    void WriteSave(const std::string& keys) {
        WriteSaveBytes(
            Gzip::Compress(R"({"Version": "1.0.0", "CurrentLevel": {"_dataId": "LEVEL.Mountain"}, )" + keys + "}"));
    }

    static bool SaveWithDays(int days) {
        GameProfile profile;
        profile.Version = "1.0.0";
        profile.NumberOfDays = days;
        return GameProfile::SaveFile(profile);
    }

    static std::shared_ptr<GameProfile> NewestSave() {
        std::shared_ptr<GameProfile> profile;
        GameProfile::LoadFile(profile, /*migrate=*/true);
        return profile;
    }

    static std::size_t SaveCount() { return GameProfile::GetFilePaths().size(); }

private:
    int _saveCount = 0;
};

}  // namespace switchback
