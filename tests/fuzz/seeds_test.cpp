#include <gtest/gtest.h>

#include "engine/device/file_system.h"
#include "fuzz/targets.h"

namespace switchback {
namespace {

/// The seeds are sound samples, and the inputs that once found a fault.
void Replay(const std::string& reader, void (*target)(std::string_view)) {
    const DiskFileSystem files;
    const std::string folder = Path::Join(TEST_CONTENT_FOLDER, "../fuzz/seeds/" + reader);
    const std::vector<std::string> names = files.ListFiles(folder);
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_NO_THROW(target(files.ReadAll(Path::Join(folder, name)))) << name;
    }
    EndFuzzing();
}

TEST(FuzzSeedsTest, Saves) {
    Replay("save", FuzzSave);
}

TEST(FuzzSeedsTest, MountainSaves) {
    Replay("mountain", FuzzMountain);
}

TEST(FuzzSeedsTest, Preferences) {
    Replay("preferences", FuzzPreferences);
}

TEST(FuzzSeedsTest, Content) {
    Replay("content", FuzzContent);
}

}  // namespace
}  // namespace switchback
