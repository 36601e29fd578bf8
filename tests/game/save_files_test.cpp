/*
 * Puts the save store through its file handling: names and contents, pruning, foreign files,
 * failing operations, damaged or unusual data, and the migration of old saves. A save is a gzipped
 * JSON file named after its time; loading takes the newest one that can be read, and a successful
 * save prunes the oldest beyond ten. The tests fill the folder with WriteSave or raw bytes, which
 * do not prune, then save through GameProfile and compare the files, the return value and the
 * logged errors.
 */
#include <filesystem>
#include <map>

#include "game/profile/game_profile_migration.h"
#include "game/profile/migration_tables.h"
#include "game/save_test.h"
#include "support/faulty_file_system.h"
#include "world/items/item_data.h"

namespace switchback {
namespace {

using Operation = FaultyFileSystem::Operation;

using SaveFilesTest = SaveTest;

TEST_F(SaveFilesTest, ASaveIsGzippedJsonNamedAfterItsTime) {
    GameProfile profile;
    profile.Version = "1.0.0";
    profile.SaveDate.SaveNow();
    ASSERT_TRUE(GameProfile::SaveFile(profile));

    // The file name is 2024-05-01 09:00:00.000 written as 17 digits, and Ticks is the same moment
    // in units of 100 ns. The text is compared whole, so the order of keys and the number format
    // are fixed too.
    EXPECT_EQ(Gzip::Decompress(Files().ReadAll(DataDirectory() + "/profile_20240501090000000"), 1000),
              R"({"SaveDate":{"Ticks":638501508000000000},"Version":"1.0.0","CurrentLevel":{"_dataId":""},)"
              R"("CurrentLevelMode":0,"NextDaySaveDate":{"Ticks":0},"NumberOfDays":0,"Player":{"Items":{"_slots":[]}},)"
              R"("NormalLevels":{"_rows":[]},"TutorialProgression":{"ExampleTuto":false},"CommunityPopupShown":false,)"
              R"("SurveyDone":false,"SurveyLastShowTime":{"Ticks":0},"AppRatingRequestIteration":0,)"
              R"("AppRatingRequestTimeLeft":0.0})");
}

TEST_F(SaveFilesTest, TheNewSaveIsTheNewestOfTenEvenWithTheClockSetBack) {
    std::vector<std::string> paths;
    for (int days = 1; days <= 12; ++days) {
        paths.push_back(WriteSave(fmt::format(R"("NumberOfDays": {})", days)));
    }
    ASSERT_TRUE(SaveWithDays(99));

    EXPECT_EQ(SaveCount(), 10);
    EXPECT_EQ(NewestSave()->NumberOfDays, 99);
    // Thirteen saves less the ten kept leave three to prune. The list runs from newest to oldest,
    // so its last entry is the fourth save written.
    EXPECT_EQ(GameProfile::GetFilePaths().back(), paths[3]);
}

TEST_F(SaveFilesTest, OnlyTheGamesOwnSavesAndTemporaryFilesAreTouched) {
    // Each would load, and rank first, if it were taken for a save.
    const std::string alike = Gzip::Compress(R"({"Version": "1.0.0", "NumberOfDays": 666})");
    // A save's name is profile_ and exactly 17 digits; the near misses here have 16 digits, 18
    // digits, or a letter in the last place.
    const std::vector<std::string> foreignFiles{
        "profile",
        "profile_",
        "profile_backup",
        "profile_notes.txt",
        "profile_2024050109000000",
        "profile_202405010900000000",
        "profile_2024050109000000x",
        "profile-20240501090000000",
        ".unfinished-profile_backup",
        ".unfinished-notes",
        ".unfinished-Player.log",
        ".unfinished-preferences",
    };
    for (const std::string& name : foreignFiles) {
        const std::string path = Path::Join(DataDirectory(), name);
        Files().Write(path, alike);
        Files().SetLastWriteTime(path, DateTime(2200, 1, 1));
    }
    // The game writes no links, so these are the player's: one to a save elsewhere, where the clock would put the
    // first new save, and one to nothing, where the second would go.
    const std::string elsewhere = Path::Join(DataDirectory(), "elsewhere/save");
    Files().MakeDirectory(Path::Directory(elsewhere));
    Files().Write(elsewhere, alike);
    std::filesystem::create_symlink(elsewhere, Path::Join(DataDirectory(), "profile_20240501090000000"));
    std::filesystem::create_symlink("nothing", Path::Join(DataDirectory(), "profile_20240501090000001"));

    const auto everything = [&] {
        std::map<std::string, std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDirectory())) {
            const std::string path = entry.path();
            // The link test comes first because is_regular_file follows links and would answer for
            // the target.
            if (entry.is_symlink()) {
                entries[path] = "link to " + std::filesystem::read_symlink(path).string();
            } else if (entry.is_regular_file()) {
                entries[path] = fmt::format("{} at {}", Files().ReadAll(path), Files().LastWriteTime(path).Ticks());
            }
        }
        return entries;
    };
    // Taken before the game's own leftovers are written, so the comparison at the end holds only
    // if those are gone and the foreign contents, times and links are unchanged.
    const std::map<std::string, std::string> foreign = everything();
    // What a killed run leaves of the files that the game writes through a temporary one.
    const std::vector<std::string> ownTemporaryFiles{
        ".unfinished-profile_20240501085959000",
        ".unfinished-preferences.json",
        ".unfinished-notifications.json",
    };
    for (const std::string& name : ownTemporaryFiles) {
        Files().Write(Path::Join(DataDirectory(), name), "half a file");
    }

    EXPECT_FALSE(GameProfile::FileExists());
    GameProfile::InitializeStore();
    for (const std::string& name : ownTemporaryFiles) {
        EXPECT_FALSE(Files().FileExists(Path::Join(DataDirectory(), name))) << name;
    }
    for (int days = 1; days <= 11; ++days) {
        ASSERT_TRUE(SaveWithDays(days));
    }
    // Neither name is a save, the second being the player's link, so both calls must leave the
    // folder as it is.
    GameProfile::DeleteFile("profile");
    GameProfile::DeleteFile("profile_20240501090000000");

    EXPECT_EQ(SaveCount(), 10);
    EXPECT_EQ(NewestSave()->NumberOfDays, 11);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    std::map<std::string, std::string> left = everything();
    for (const std::string& path : GameProfile::GetFilePaths()) {
        left.erase(path);
    }
    EXPECT_EQ(left, foreign);
}

TEST_F(SaveFilesTest, ANameThatCannotBeLookedAtIsNeverSavedOver) {
    const std::string taken = WriteSave(R"("NumberOfDays": 1)");
    // With the clock at the old save's time, the next save would get the same name.
    Clock().SetUtcNow(Files().LastWriteTime(taken));
    const std::string bytes = Files().ReadAll(taken);

    // Only the look at the new save's name fails.
    CurrentDevice().files = std::make_shared<FaultyFileSystem>([isFirst = true](Operation operation) mutable {
        // The exchange makes just the first probe fail; later ones pass, which the second save
        // below relies on.
        if (operation == Operation::Probe && std::exchange(isFirst, false)) {
            FaultyFileSystem::Fail();
        }
    });
    EXPECT_FALSE(SaveWithDays(2));
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_TRUE(HasLogged(fmt::format("Cannot tell whether '{}' is taken", Path::FileName(taken))));
    EXPECT_EQ(Files().ReadAll(taken), bytes);
    EXPECT_EQ(SaveCount(), 1);

    EXPECT_TRUE(SaveWithDays(3));
    // This time the name is found to be taken, so the save goes to another one and the old bytes
    // stay.
    EXPECT_EQ(Files().ReadAll(taken), bytes);
    EXPECT_EQ(SaveCount(), 2);
    EXPECT_EQ(NewestSave()->NumberOfDays, 3);
}

TEST_F(SaveFilesTest, AFailedSaveLeavesEveryOtherFileAsItWas) {
    // Eleven is one more than a save keeps, so pruning ahead of a failed step would change the
    // listing.
    for (int i = 0; i < 11; ++i) {
        WriteSave(R"("NumberOfDays": 1)");
    }
    const std::vector<std::string> before = Files().ListFiles(DataDirectory());

    for (const Operation step : {Operation::Write, Operation::FlushFile, Operation::Rename}) {
        CurrentDevice().files = std::make_shared<FaultyFileSystem>(step);
        EXPECT_FALSE(SaveWithDays(2));
        EXPECT_EQ(Files().ListFiles(DataDirectory()), before);
        EXPECT_EQ(TakeErrors().size(), 1);
    }
    EXPECT_TRUE(HasLogged("Failed to save 'profile_20240501090000000', aborting..."));

    // The new file is whole by then, but might not survive a power cut.
    CurrentDevice().files = std::make_shared<FaultyFileSystem>(Operation::FlushDirectory);
    EXPECT_FALSE(SaveWithDays(2));
    EXPECT_EQ(SaveCount(), 12);

    CurrentDevice().files = std::make_shared<FaultyFileSystem>(Operation::Remove);
    // The new save is complete by the time old ones are removed, so a failed removal still returns
    // true.
    EXPECT_TRUE(SaveWithDays(3));
    EXPECT_EQ(SaveCount(), 13);
    // One error comes from the directory flush and three from the removals, as 13 files are three
    // more than the ten kept.
    EXPECT_EQ(TakeErrors().size(), 4);
}

TEST_F(SaveFilesTest, DamagedSavesAreLoggedAndPassedOver) {
    // Written first and so the oldest, this save is reached after the damaged ones have been
    // refused. Its unknown key is ignored, and its ticks, some 28,500 years, are read as 0.
    WriteSave(R"("NumberOfDays": 7, "KeyOfALaterBuild": [1], "SurveyLastShowTime": {"Ticks": 9000000000000000000})");
    const std::string sound = Gzip::Compress(R"({"Version": "1.0.0"})");
    // Among these are an empty file, a gzip stream cut 3 bytes short, 9 MiB of padding that packs
    // small, a broken UTF-8 sequence, 100,000 open brackets and a list of 600,000 numbers. The
    // others are sound JSON with a wrong type, a null, or an empty or absent version. One error
    // per entry is expected.
    const std::vector<std::string> damaged{
        "",
        sound.substr(0, sound.size() - 3),
        Gzip::Compress(R"({"Version": "1.0.0"})" + std::string(9 << 20, ' ')),
        Gzip::Compress("{\"Version\": \"1.0.0\", \"Note\": \"\xC3\x28\"}"),
        Gzip::Compress(R"({"Version": "1.0.0", "Note": )" + std::string(100'000, '[')),
        Gzip::Compress(R"({"Version": "1.0.0", "NumberOfDays": "many"})"),
        Gzip::Compress(R"({"Version": "1.0.0", "NormalLevels": {"_rows": [null]}})"),
        Gzip::Compress(R"({"Version": "1.0.0", "Player": null})"),
        Gzip::Compress(R"({"Version": "1.0.0", "NumberOfDays": null})"),
        Gzip::Compress(fmt::format(R"({{"Version": "1.0.0", "Note": [{}]}})", fmt::join(std::vector(600'000, 0), ","))),
        Gzip::Compress(R"({"Version": ""})"),
        Gzip::Compress("{}"),
    };
    for (const std::string& bytes : damaged) {
        WriteSaveBytes(bytes);
    }

    const std::shared_ptr<GameProfile> profile = NewestSave();
    EXPECT_EQ(profile->NumberOfDays, 7);
    EXPECT_EQ(profile->SurveyLastShowTime.Ticks, 0);
    EXPECT_EQ(TakeErrors().size(), damaged.size());
    EXPECT_TRUE(HasLogged("Save version is null"));
    EXPECT_TRUE(HasLogged("Save version is empty"));
}

TEST_F(SaveFilesTest, WhatOtherToolsWriteIsUnderstood) {
    // Numbers are read by value, not by spelling: 6.385015e+17 is a whole count of ticks and 3.0
    // is 3. 1e20 fits no 64-bit integer and becomes 0, while 1e300 is cut to the largest float.
    WriteSave(R"("SaveDate": {"Ticks": 6.385015e+17}, "NextDaySaveDate": {"Ticks": 100000000000000000000},
                 "NumberOfDays": 3.0, "AppRatingRequestTimeLeft": 1e300, "NormalLevels": {"_rows": [
                     {"GameLevelData": {"_dataId": null}, "Camps": [null, {"Tents": [null]}], "RequiredMoneyLefts": null}]})");
    const std::shared_ptr<GameProfile> profile = NewestSave();
    EXPECT_EQ(profile->SaveDate.Ticks, 638'501'500'000'000'000);
    EXPECT_EQ(profile->NextDaySaveDate.Ticks, 0);
    EXPECT_EQ(profile->NumberOfDays, 3);
    EXPECT_EQ(profile->AppRatingRequestTimeLeft, std::numeric_limits<float>::max());
    // A null camp still counts as a row, unlike a null in _rows, which damages the whole save.
    EXPECT_EQ(profile->NormalLevels[0]->Camps.size(), 2);
}

TEST_F(SaveFilesTest, ElapsedSecondsAreNeverNegativeAndNeverWrap) {
    const auto elapsedSince = [](std::int64_t ticks) { return SaveDate{ticks}.ElapsedSeconds(); };
    const std::int64_t now = DateTime::UtcNow().Ticks();
    // One tick short of two seconds is cut down to 1.
    EXPECT_EQ(elapsedSince(now - 19'999'999), 1);
    EXPECT_EQ(elapsedSince(now + TimeSpan::TicksPerDay), 0);
    // Zero ticks give 0 rather than the time since year 1. A single tick gives about 6.4e10
    // seconds, which is cut to the largest int.
    EXPECT_EQ(elapsedSince(0), 0);
    EXPECT_EQ(elapsedSince(1), std::numeric_limits<int>::max());
}

// Reads the old Bags table and adds its item count to the days, so a second run would show as 10
// instead of 5. Minor makes separate types of it, so that each can have a version of its own.
template <int Minor>
struct CountOldBags : GameProfileMigration {
    void Fields(FieldVisitor& field) override { field("Bags", bags); }
    void Resolve(GameProfile& profile) override { profile.NumberOfDays += bags[0].Count(); }

    DataCountTableMigration<ItemData> bags;
};

}  // namespace

// A specialization has to stand in a namespace that encloses the template's own, so the unnamed
// namespace is closed first.
template <>
inline constexpr const char* GameProfileMigrationVersionAttribute<CountOldBags<0>> = "1.0";
template <>
inline constexpr const char* GameProfileMigrationVersionAttribute<CountOldBags<1>> = "1.1";

TEST_F(SaveFilesTest, AMigrationRunsOnceAndNeverBeyondThisBuild) {
    const std::string json = R"({"Version": "0.9", "Bags": {"_slots": [{"_count": 5}]}})";
    std::shared_ptr<GameProfile> profile;
    ASSERT_TRUE(GameProfile::LoadJson(profile, json, /*migrate=*/true));

    // CountOldBags<2> is given no version here and does nothing. CountOldBags<0> runs, as 0.9 is
    // older than 1.0, and moves Version to 1.0, which stops the repeat. CountOldBags<1>, at 1.1,
    // lies beyond this build.
    GameProfileMigration::CheckAndResolve<CountOldBags<2>>(*profile, json);
    GameProfileMigration::CheckAndResolve<CountOldBags<0>>(*profile, json);
    GameProfileMigration::CheckAndResolve<CountOldBags<0>>(*profile, json);
    GameProfileMigration::CheckAndResolve<CountOldBags<1>>(*profile, json);
    EXPECT_EQ(profile->NumberOfDays, 5);
    EXPECT_EQ(profile->Version, "1.0");
}

}  // namespace switchback
