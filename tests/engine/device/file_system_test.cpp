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
    EXPECT_THROW(disk.KindOf(PathOf("loop/save")), std::system_error);
}

}  // namespace
}  // namespace switchback
