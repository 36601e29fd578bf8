/*
 * Checks DiskFileSystem on real files, folders and symbolic links in the test's data directory.
 * KindOf describes the name itself, and WriteAtomically goes by way of a second name,
 * ".unfinished-" plus the target's, whose earlier occupant decides whether the write may proceed.
 */
#include <filesystem>
#include <system_error>

#include "support/engine_test.h"

namespace switchback {
namespace {

using Kind = FileSystem::Kind;

class FileSystemTest : public EngineTest {
protected:
    std::string PathOf(const std::string& name) const { return Path::Join(DataDirectory(), name); }
};

TEST_F(FileSystemTest, TellsAFreeNameFromOneThatCannotBeLookedAt) {
    DiskFileSystem disk;
    disk.Write(PathOf("file"), "bytes");
    disk.MakeDirectory(PathOf("folder"));
    std::filesystem::create_symlink(PathOf("file"), PathOf("link"));
    std::filesystem::create_symlink("nothing", PathOf("broken link"));
    std::filesystem::create_symlink("loop", PathOf("loop"));

    // A link counts as a link whether or not its target exists, and a name below a plain file is
    // missing just like one in an empty folder.
    const std::vector<std::pair<std::string, Kind>> cases{
        {"file", Kind::File},
        {"link", Kind::Link},
        {"broken link", Kind::Link},
        {"folder", Kind::Other},
        {"missing", Kind::Missing},
        {"folder/missing", Kind::Missing},
        {"file/missing", Kind::Missing},
    };
    for (const auto& [name, kind] : cases) {
        EXPECT_EQ(disk.KindOf(PathOf(name)), kind) << name;
    }
    // The link leads to itself and cannot be followed, so nothing is known about the name below
    // it; Missing would wrongly say that it is free.
    EXPECT_THROW(disk.KindOf(PathOf("loop/save")), std::system_error);
}

TEST_F(FileSystemTest, AnAtomicWriteNeverGoesThroughWhatStandsUnderItsTemporaryName) {
    DiskFileSystem disk;
    disk.Write(PathOf("mine"), "my own");
    // Writing through this link would replace the contents of "mine", and writing through the next
    // one would create "nothing".
    std::filesystem::create_symlink(PathOf("mine"), PathOf(".unfinished-through link"));
    std::filesystem::create_symlink("nothing", PathOf(".unfinished-through broken link"));
    disk.MakeDirectory(PathOf(".unfinished-through folder"));

    for (const std::string name : {"through link", "through broken link", "through folder"}) {
        EXPECT_THROW(disk.WriteAtomically(PathOf(name), "new"), std::system_error) << name;
        EXPECT_EQ(disk.KindOf(PathOf(name)), Kind::Missing) << name;
        // The write must fail without clearing away the link or folder that was in its way.
        EXPECT_NE(disk.KindOf(PathOf(".unfinished-" + name)), Kind::Missing) << name;
    }
    EXPECT_EQ(disk.ReadAll(PathOf("mine")), "my own");
    EXPECT_FALSE(std::filesystem::exists(PathOf("nothing")));

    // What a killed run left is the game's own, and is written over.
    disk.Write(PathOf(".unfinished-left"), "half");
    disk.WriteAtomically(PathOf("left"), "whole");
    EXPECT_EQ(disk.ReadAll(PathOf("left")), "whole");
    EXPECT_EQ(disk.KindOf(PathOf(".unfinished-left")), Kind::Missing);
}

}  // namespace
}  // namespace switchback
