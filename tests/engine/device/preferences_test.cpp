/*
 * Checks how Preferences reads and rewrites preferences.json in the data directory. Tests set
 * values and restart the engine, or write the file themselves before the first read. A value of
 * the wrong kind gives the caller's fallback and is not an error, whereas an unreadable file or a
 * failed write is logged, which TakeErrors shows.
 */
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
    for (const char* damaged : {R"({"Count": 1)", "[1]"}) {
        // Comes before the write so that no preferences from the previous round are still loaded
        // and HasKey has to read the damaged file.
        Restart();
        CurrentDevice().files->Write(FilePath(), damaged);
        EXPECT_FALSE(CurrentPreferences().HasKey("Count")) << damaged;
        EXPECT_EQ(TakeErrors().size(), 1) << damaged;
    }
}

TEST_F(PreferencesTest, AnEntryOfAnotherKindReadsAsMissingAndIsKeptUntilReplaced) {
    // Numbers beyond a double lie among others, and in texts and comments, to show that each is told apart.
    CurrentDevice().files->Write(FilePath(), R"({"Count": 1, "Vast": 1e400, "Whole": 3.0, "Fraction": 1.5,
                                                 "Huge": 4294967296, "Flag": true, "Nothing": null,
                                                 "List": [1, {"a": "b"}], "Sunk": -1e400, /* 2e999 */
                                                 "Mixed": [2, 1e999, "4e999", 5], "Late": 6})");
    EXPECT_EQ(CurrentPreferences().GetInt("Count"), 1);
    EXPECT_EQ(CurrentPreferences().GetInt("Whole"), 3);
    EXPECT_EQ(CurrentPreferences().GetInt("Late"), 6);
    // These keys exist, but neither getter accepts them. Huge is 2 to the 32nd and does not fit an
    // int, and Fraction is not whole, whereas 3.0 above is read as 3.
    for (const char* unreadable : {"Fraction", "Huge", "Flag", "Nothing", "List", "Vast", "Sunk", "Mixed"}) {
        EXPECT_TRUE(CurrentPreferences().HasKey(unreadable)) << unreadable;
        EXPECT_EQ(CurrentPreferences().GetInt(unreadable, 7), 7) << unreadable;
        EXPECT_EQ(CurrentPreferences().GetString(unreadable, "none"), "none") << unreadable;
    }

    CurrentPreferences().SetInt("Count", 2);
    CurrentPreferences().SetInt("Huge", 5);
    // Setting two keys rewrites the whole file, sorted by key and without the comment. Numbers
    // beyond a double become the largest finite one with their sign, even inside a list, while the
    // text "4e999" stays as it was.
    EXPECT_EQ(CurrentDevice().files->ReadAll(FilePath()),
              R"({"Count":2,"Flag":true,"Fraction":1.5,"Huge":5,"Late":6,"List":[1,{"a":"b"}],)"
              R"("Mixed":[2,1.7976931348623157e+308,"4e999",5],"Nothing":null,"Sunk":-1.7976931348623157e+308,)"
              R"("Vast":1.7976931348623157e+308,"Whole":3})");
    EXPECT_EQ(CurrentPreferences().GetInt("Huge"), 5);
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileWhole) {
    CurrentPreferences().SetInt("Count", 1);
    // A second Preferences over the same file, whose writes fail. It still answers with the new
    // value 2 from memory, but after the restart the file gives 1.
    Preferences failing(std::make_shared<FaultyFileSystem>(FaultyFileSystem::Operation::Write), FilePath());
    failing.SetInt("Count", 2);
    EXPECT_EQ(failing.GetInt("Count"), 2);
    EXPECT_EQ(TakeErrors().size(), 1);

    Restart();
    EXPECT_EQ(CurrentPreferences().GetInt("Count"), 1);
    // No half-written file may remain beside the real one.
    EXPECT_THAT(CurrentDevice().files->ListFiles(DataDirectory()), testing::ElementsAre("preferences.json"));
}

}  // namespace
}  // namespace switchback
