/*
 * Checks the way from the loading screen into a level, and what happens when a save, a level, a
 * scene, the disk or the network stands in it. A test first puts the save, the content or the
 * faulty device in place, then starts the game and looks at its state, its popups and the number
 * of saves. That number matters most where loading fails, because a save that could not be used
 * must not be replaced behind the player's back. Where the game has to end, tapping the popup's
 * button leads to the request to quit.
 */
#include "engine/physics/physics.h"
#include "engine/platform/analytics_log.h"
#include "engine/platform/notification_schedule.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/text_label.h"
#include "game/boot/boot_scene_loader.h"
#include "game/save_test.h"
#include "support/faulty_file_system.h"
#include "support/touches.h"
#include "ui/popups/ui_error_popup.h"
#include "ui/popups/ui_message_popup.h"
#include "ui/root/game_ui.h"

namespace switchback {
namespace {

using State = Game::StateType;
using testing::Contains;
using testing::HasSubstr;

class GameLoadingTest : public SaveTest {
protected:
    /// Starts the application, and waits until the loading screen is long gone.
    void Boot() {
        Scene::Load("scenes/boot");
        RunFor(5);
        EXPECT_FALSE(Scene::Find<BootSceneLoader>());
    }

    // Joins the text of every label in the popup, one to a line, so that a test need not know
    // which label holds the words.
    static std::string TextOf(const Component& popup) {
        std::string text;
        for (const Ref<TextLabel>& label : popup.Owner().FindAllInChildren<TextLabel>()) {
            text += label->Text() + "\n";
        }
        return text;
    }

    static UIMessagePopup& Message() { return *GameUI::Instance().MessagePopup(); }
    // Taps the first button found in the popup, so it suits popups where that is the one to press.
    static void TapButtonOf(const Component& popup) { Tap(popup.Owner().FindInChildren<Button>()->Owner()); }
};

TEST_F(GameLoadingTest, BootsThroughTheLoadingScreenAndRestoresItsSave) {
    // What an interrupted save leaves behind. It must not be taken for a save, and is gone after
    // the start.
    Files().Write(DataDirectory() + "/.unfinished-profile_20240501085959000", "half a save");
    // The spawn is moved so that the player's position below proves that this level's content was
    // used.
    ProvideLevel(R"({"overrides": {"Spawn": {"position": [3, 0, 4]}}})");
    Boot();

    EXPECT_EQ(Game::Instance().State(), State::Running);
    EXPECT_TRUE(GameLevel::IsLoaded());
    EXPECT_EQ(Level().Id(), "LEVEL.Mountain");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GameUI::Instance().FadeScreenColor().a, 0);
    EXPECT_LT(Distance(PlayerPosition(), Vector3(3, 0, 4)), 0.2f);
    EXPECT_FALSE(Files().FileExists(DataDirectory() + "/.unfinished-profile_20240501085959000"));

    GiveMoney(42);
    Game::Instance().TutorialProgression().SetIsDone("ExampleTuto", true);
    SaveAndRestartGame();
    EXPECT_EQ(Money(), 42);
    EXPECT_TRUE(Game::Instance().TutorialProgression().ExampleTuto);
    // Progress in the running game must not leak into the profile that new games start from.
    EXPECT_FALSE(GameProfile::DefaultPlayerStart()->TutorialProgression.ExampleTuto);
    EXPECT_EQ(NotificationSchedule::Get().Scheduled().size(), 1);
}

TEST_F(GameLoadingTest, ABuildNumberInTheSavesVersionDoesNotCount) {
    // Only the first three parts are compared, so this equals the application's 1.0.0, and the
    // fourth part is gone from the loaded profile.
    WriteSave(R"("Version": "1.0.0.45")");
    StartGame();
    EXPECT_EQ(Game::Instance().Profile().Version, "1.0.0");
}

TEST_F(GameLoadingTest, ATooOldSaveMakesWayForANewGameOnceThePlayerAgrees) {
    WriteSave(R"("NumberOfDays": 1)");
    // The newest save decides: the older one beside it, which has no such version, is not used
    // instead.
    WriteSave(R"("NumberOfDays": 2, "Version": "0.0.9")");
    Boot();
    EXPECT_EQ(Game::Instance().State(), State::SaveTooOld);
    EXPECT_THAT(TextOf(Message()), HasSubstr("support@example.com"));
    // Nothing is written until the player agrees. The tap then adds a third save, whose 0 days
    // show that it is a new game.
    EXPECT_EQ(SaveCount(), 2);

    TapButtonOf(Message());
    EXPECT_TRUE(RunUntil([] { return Engine::Current().IsQuitRequested(); }, 2));
    EXPECT_EQ(SaveCount(), 3);
    EXPECT_EQ(NewestSave()->NumberOfDays, 0);
}

TEST_F(GameLoadingTest, ANewerSaveIsNeverWrittenOver) {
    // Higher than 1.0.0 in its third part, so this time the difference counts.
    WriteSave(R"("Version": "1.0.1.7")");
    Boot();
    EXPECT_EQ(Game::Instance().State(), State::SaveNewer);
    EXPECT_TRUE(HasLogged("Profile version '1.0.1.7' is higher than application version '1.0.0'"));

    // Even a forced save is refused in this state, and so is one on quitting: the count stays at
    // 1.
    Game::Instance().SaveProfile(/*force=*/true);
    TapButtonOf(Message());
    EXPECT_TRUE(RunUntil([] { return Engine::Current().IsQuitRequested(); }, 1));
    EXPECT_EQ(SaveCount(), 1);
}

TEST_F(GameLoadingTest, UnreadableSavesAreReported) {
    WriteSaveBytes("rubbish");
    Boot();

    EXPECT_THAT(TextOf(*Scene::Find<UIErrorPopup>()),
                testing::AllOf(HasSubstr("AppVersion: 1.0.0"), HasSubstr("Profile failed to load")));
    EXPECT_THAT(Files().ReadAll(AnalyticsLog::FilePath()), HasSubstr("SaveCorrupted"));
    // A game that never started must not call the player back with notifications.
    EXPECT_THAT(NotificationSchedule::Get().Scheduled(), testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("GameLoadingException")));

    TapButtonOf(*Scene::Find<UIErrorPopup>());
    EXPECT_TRUE(RunUntil([] { return Engine::Current().IsQuitRequested(); }, 2));
}

TEST_F(GameLoadingTest, WhateverKeepsTheLevelFromLoadingStopsTheGameForGood) {
    struct Case {
        const char* save;
        const char* level;
    };
    // The faults are a level id that does not exist, a level with an unknown component, without
    // its main component or with the wrong name, and two saves with repeated rows. Such rows pass
    // the reader and throw when the table is first used, so loading has to catch errors after the
    // reading as well.
    for (const auto& [save, level] : {
             Case{R"("CurrentLevel": {"_dataId": "LEVEL.Gone"})", "{}"},
             Case{R"("NumberOfDays": 1)", R"({"NoSuchComponent": {}})"},
             Case{R"("NumberOfDays": 1)", R"({"NormalLevel": null})"},
             Case{R"("NumberOfDays": 1)", R"({"name": "Misnamed"})"},
             Case{R"("NormalLevels": {"_rows": [{"GameLevelData": {"_dataId": "LEVEL.Mountain"}},
                                                {"GameLevelData": {"_dataId": "LEVEL.Mountain"}}]})",
                  "{}"},
             Case{R"("Player": {"Items": {"_slots": [{"_data": {"_dataId": "ITEM.Money"}, "_count": 5},
                                                     {"_data": {"_dataId": "ITEM.Money"}, "_count": 7}]}})",
                  "{}"},
         }) {
        SCOPED_TRACE(std::string(save) + level);
        // The cases share one test, so each needs the application started anew.
        Restart();
        WriteSave(save);
        // Taken after the case's own save is written, so that the check below sees only what the
        // game adds.
        const std::size_t saveCount = SaveCount();
        ProvideLevel(level);
        Boot();
        Game::Instance().SaveProfile(/*force=*/true);

        EXPECT_EQ(Game::Instance().State(), State::LoadError);
        // Time stands still and the screen stays fully faded, so that nothing can be played behind
        // the error.
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(GameUI::Instance().FadeScreenColor().a, 1);
        EXPECT_THAT(TextOf(*Scene::Find<UIErrorPopup>()), HasSubstr(">Version: 1.0.0"));
        EXPECT_EQ(SaveCount(), saveCount);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("An error occured during LoadProfile, exiting...\n")));
    }
}

TEST_F(GameLoadingTest, AFailedSaveIsToldOnceAndTheGameGoesOn) {
    StartGame();
    Object listener;
    int shownCount = 0;
    Message().Shown().Subscribe(listener, [&] { ++shownCount; });
    // Replaced while the game runs, so that loading succeeds and only the writes after it fail.
    CurrentDevice().files = std::make_shared<FaultyFileSystem>(FaultyFileSystem::Operation::Write);
    Game::Instance().SaveProfile();
    RunFor(1);
    // Fails while the first message is still open, and must not show another.
    Game::Instance().SaveProfile();
    EXPECT_EQ(shownCount, 1);

    TapButtonOf(Message());
    RunFor(1);
    // With the message closed, a new failure is told again.
    Game::Instance().SaveProfile();
    EXPECT_EQ(shownCount, 2);
    // All three failures are logged, though just two were shown.
    EXPECT_EQ(TakeErrors().size(), 3);
}

TEST_F(GameLoadingTest, TheDownloadSizeIsAskedForAgainOnceThePlayerHasConnected) {
    StartGame();
    CurrentDevice().reachability = Reachability::NotReachable;
    const Task<std::int64_t> size = GameLevel::GetAssetDownloadSizeAsync(GameLevel::RemoteGameLevelsLabel);
    RunFor(1);
    // Without a connection the task neither fails nor ends; it waits for the player to answer the
    // message.
    EXPECT_FALSE(size.IsDone());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Failed to get download size"));

    CurrentDevice().reachability = Reachability::ReachableViaCarrierDataNetwork;
    TapButtonOf(Message());
    // The tap makes the same task ask again, so its caller need not start a second one.
    EXPECT_TRUE(RunUntil([&] { return size.IsDone(); }, 2));
}

TEST_F(GameLoadingTest, ABrokenMainSceneLeavesTheLoadingScreenUp) {
    // An object that is never closed, so the scene cannot be parsed.
    Content::Provide("scenes/main.json", "{");
    // `Boot` would not do here, as it expects the loading screen to be gone.
    Scene::Load("scenes/boot");
    RunFor(5);
    EXPECT_TRUE(Scene::Find<BootSceneLoader>());
    EXPECT_FALSE(GameUI::HasInstance());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("scenes/main")));
}

}  // namespace
}  // namespace switchback
