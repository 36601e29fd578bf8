#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "engine/device/gzip.h"
#include "fuzz/targets.h"
#include "game/profile/game_profile.h"

namespace switchback {
namespace {

/// The seeds are sound samples, and the inputs that once found a fault. `check` is called after each.
void Replay(const std::string& reader, void (*target)(std::string_view),
            void (*check)(std::string_view seed) = nullptr) {
    const DiskFileSystem files;
    const std::string folder = Path::Join(TEST_CONTENT_FOLDER, "../fuzz/seeds/" + reader);
    const std::vector<std::string> names = files.ListFiles(folder);
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string seed = files.ReadAll(Path::Join(folder, name));
        EXPECT_NO_THROW(target(seed));
        if (check) {
            check(seed);
        }
    }
    EndFuzzing();
}

/// What the player had bought and done in the level, which a moment of play leaves alone.
nlohmann::json Progress(std::string_view save) {
    const std::string text =
        save.starts_with("\x1F\x8B") ? Gzip::Decompress(save, FileSystem::DefaultMaxSize) : std::string(save);
    const nlohmann::json level = nlohmann::json::parse(text).at("NormalLevels").at("_rows").at(0);
    nlohmann::json progress;
    for (const char* key : {"SpendAreas", "Objectives", "CoordinateMin", "CoordinateSize", "RequiredMoneyLefts"}) {
        progress[key] = level.at(key);
    }
    for (const nlohmann::json& camp : level.at("Camps")) {
        for (const nlohmann::json& tent : camp.at("Tents")) {
            progress["Upgrades"].push_back(tent.at("Upgrade"));
        }
    }
    return progress;
}

/// The mountain's seeds are all sound saves of it: each must come back in the shipped level and be saved again.
void ExpectRestored(std::string_view seed) {
    const std::vector<std::string> saves = GameProfile::GetFilePaths();
    ASSERT_EQ(saves.size(), 2u) << "The save was not played and saved again.";
    EXPECT_EQ(Progress(CurrentDevice().files->ReadAll(saves.front())), Progress(seed));
}

TEST(FuzzSeedsTest, Saves) {
    Replay("save", FuzzSave);
}

TEST(FuzzSeedsTest, MountainSaves) {
    Replay("mountain", FuzzMountain, ExpectRestored);
}

TEST(FuzzSeedsTest, Preferences) {
    Replay("preferences", FuzzPreferences);
}

TEST(FuzzSeedsTest, Content) {
    Replay("content", FuzzContent);
}

}  // namespace
}  // namespace switchback
