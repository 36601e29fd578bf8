#include "support/engine_test.h"
#include "support/faulty_file_system.h"

namespace switchback {
namespace {

class PreferencesTest : public EngineTest {
protected:
    std::string FilePath() const { return Path::Join(DataDirectory(), "preferences.json"); }
};

TEST_F(PreferencesTest, OutliveTheRun) {
    CurrentPreferences().SetInt("Count", -3);
    CurrentPreferences().SetString("Name", "Zoë");
    Restart();

    EXPECT_EQ(CurrentPreferences().GetInt("Count"), -3);
    EXPECT_EQ(CurrentPreferences().GetString("Name"), "Zoë");
    EXPECT_EQ(CurrentPreferences().GetInt("Name", 7), 7);
    EXPECT_FALSE(CurrentPreferences().HasKey("Other"));
}

TEST_F(PreferencesTest, ADamagedFileIsLoggedAndReadAsEmpty) {
    for (const char* damaged : {R"({"Count": 1)", "[1]", R"({"Count": 1, "Other": 1.5})", R"({"Count": 4294967296})"}) {
        Restart();
        CurrentDevice().files->Write(FilePath(), damaged);
        EXPECT_FALSE(CurrentPreferences().HasKey("Count")) << damaged;
        EXPECT_EQ(TakeErrors().size(), 1) << damaged;
    }
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileWhole) {
    CurrentPreferences().SetInt("Count", 1);
    Preferences failing(std::make_shared<FaultyFileSystem>(FaultyFileSystem::Operation::Write), FilePath());
    failing.SetInt("Count", 2);
    EXPECT_EQ(failing.GetInt("Count"), 2);
    EXPECT_EQ(TakeErrors().size(), 1);

    Restart();
    EXPECT_EQ(CurrentPreferences().GetInt("Count"), 1);
    EXPECT_THAT(CurrentDevice().files->ListFiles(DataDirectory()), testing::ElementsAre("preferences.json"));
}

}  // namespace
}  // namespace switchback
