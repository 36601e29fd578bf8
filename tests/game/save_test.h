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

    /// Each is newer than the one before, and named and dated as if the clock had since been set back by years.
    std::string WriteSaveBytes(const std::string& bytes) {
        const DateTime date = DateTime(2100, 1, 1) + TimeSpan::FromMinutes(++_saveCount);
        const std::string path = Path::Join(DataDirectory(), "profile_" + date.Format(GameProfile::StampFormat));
        Files().Write(path, bytes);
        Files().SetLastWriteTime(path, date);
        return path;
    }

    /// A sound save on the test level; `keys` are added to it or replace its own.
    std::string WriteSave(const std::string& keys) {
        return WriteSaveBytes(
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
