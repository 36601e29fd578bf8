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

    EXPECT_EQ(Gzip::Decompress(Files().ReadAll(DataDirectory() + "/profile_20240501090000000"), 1000),
              R"({"SaveDate":{"Ticks":638501508000000000},"Version":"1.0.0","CurrentLevel":{"_dataId":""},)"
              R"("CurrentLevelMode":0,"NextDaySaveDate":{"Ticks":0},"NumberOfDays":0,"Player":{"Items":{"_slots":[]}},)"
              R"("NormalLevels":{"_rows":[]},"TutorialProgression":{"ExampleTuto":false},"CommunityPopupShown":false,)"
              R"("SurveyDone":false,"SurveyLastShowTime":{"Ticks":0},"AppRatingRequestIteration":0,)"
              R"("AppRatingRequestTimeLeft":0.0})");
}

TEST_F(SaveFilesTest, TheNewSaveIsTheNewestOfTenEvenWithTheClockSetBack) {
    for (int days = 1; days <= 12; ++days) {
        WriteSave(fmt::format(R"("NumberOfDays": {})", days));
    }
    ASSERT_TRUE(SaveWithDays(99));

    EXPECT_EQ(SaveCount(), 10);
    EXPECT_EQ(NewestSave()->NumberOfDays, 99);
    EXPECT_EQ(Path::FileName(GameProfile::GetFilePaths().back()), "profile_4");
}

TEST_F(SaveFilesTest, AFailedSaveLeavesEveryOtherFileAsItWas) {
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
    EXPECT_TRUE(SaveWithDays(3));
    EXPECT_EQ(SaveCount(), 13);
    EXPECT_EQ(TakeErrors().size(), 4);
}

TEST_F(SaveFilesTest, DamagedSavesAreLoggedAndPassedOver) {
    WriteSave(R"("NumberOfDays": 7, "KeyOfALaterBuild": [1], "SurveyLastShowTime": {"Ticks": 9000000000000000000})");
    const std::string sound = Gzip::Compress(R"({"Version": "1.0.0"})");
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
    WriteSave(R"("SaveDate": {"Ticks": 6.385015e+17}, "NextDaySaveDate": {"Ticks": 100000000000000000000},
                 "NumberOfDays": 3.0, "AppRatingRequestTimeLeft": 1e300, "NormalLevels": {"_rows": [
                     {"GameLevelData": {"_dataId": null}, "Camps": [null, {"Tents": [null]}], "RequiredMoneyLefts": null}]})");
    const std::shared_ptr<GameProfile> profile = NewestSave();
    EXPECT_EQ(profile->SaveDate.Ticks, 638'501'500'000'000'000);
    EXPECT_EQ(profile->NextDaySaveDate.Ticks, 0);
    EXPECT_EQ(profile->NumberOfDays, 3);
    EXPECT_EQ(profile->AppRatingRequestTimeLeft, std::numeric_limits<float>::max());
    EXPECT_EQ(profile->NormalLevels[0]->Camps.size(), 2);
}

TEST_F(SaveFilesTest, ElapsedSecondsAreNeverNegativeAndNeverWrap) {
    const auto elapsedSince = [](std::int64_t ticks) { return SaveDate{ticks}.ElapsedSeconds(); };
    const std::int64_t now = DateTime::UtcNow().Ticks();
    EXPECT_EQ(elapsedSince(now - 19'999'999), 1);
    EXPECT_EQ(elapsedSince(now + TimeSpan::TicksPerDay), 0);
    EXPECT_EQ(elapsedSince(0), 0);
    EXPECT_EQ(elapsedSince(1), std::numeric_limits<int>::max());
}

template <int Minor>
struct CountOldBags : GameProfileMigration {
    void Fields(FieldVisitor& field) override { field("Bags", bags); }
    void Resolve(GameProfile& profile) override { profile.NumberOfDays += bags[0].Count(); }

    DataCountTableMigration<ItemData> bags;
};

}  // namespace

template <>
inline constexpr const char* GameProfileMigrationVersionAttribute<CountOldBags<0>> = "1.0";
template <>
inline constexpr const char* GameProfileMigrationVersionAttribute<CountOldBags<1>> = "1.1";

TEST_F(SaveFilesTest, AMigrationRunsOnceAndNeverBeyondThisBuild) {
    const std::string json = R"({"Version": "0.9", "Bags": {"_slots": [{"_count": 5}]}})";
    std::shared_ptr<GameProfile> profile;
    ASSERT_TRUE(GameProfile::LoadJson(profile, json, /*migrate=*/true));

    GameProfileMigration::CheckAndResolve<CountOldBags<2>>(*profile, json);
    GameProfileMigration::CheckAndResolve<CountOldBags<0>>(*profile, json);
    GameProfileMigration::CheckAndResolve<CountOldBags<0>>(*profile, json);
    GameProfileMigration::CheckAndResolve<CountOldBags<1>>(*profile, json);
    EXPECT_EQ(profile->NumberOfDays, 5);
    EXPECT_EQ(profile->Version, "1.0");
}

}  // namespace switchback
