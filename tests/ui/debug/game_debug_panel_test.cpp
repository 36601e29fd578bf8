/*
 * Runs the game's own debug panel in a development build and checks that its buttons reach the
 * game, the device and the services. The fixture starts the game with one unbuilt bin and opens
 * the panel before each test. Tests press buttons by action name, then read the labels, the log or
 * the state of the game. Simulated parts of the device, such as its platform and its file system,
 * are swapped in the middle of a test to reach cases that a normal run would not.
 */
#include "engine/platform/log_console.h"
#include "engine/platform/notification_schedule.h"
#include "game/profile/game_profile.h"
#include "presentation/camera/game_camera.h"
#include "presentation/screen/camera_post_process.h"
#include "services/ads/ads.h"
#include "support/faulty_file_system.h"
#include "support/game_items.h"
#include "ui/debug/debug_fixture.h"

namespace switchback {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class GameDebugPanelTest : public DebugBuildTest {
protected:
    std::vector<std::string> ButtonsOnTab(const std::string& tab) {
        Tap(OnCard("Tabs/" + tab));
        Step();
        return ActiveChildren(OnCard("Actions"));
    }

    // Reads the label directly after each press, so it has to be refreshed within the frames of
    // the tap itself.
    static std::vector<std::string> LabelsAfterPresses(const std::string& action, int count) {
        std::vector<std::string> labels;
        for (int i = 0; i < count; ++i) {
            Press(action);
            labels.push_back(LabelOf(action));
        }
        return labels;
    }
};

TEST_F(GameDebugPanelTest, SortsItsActionsIntoTabs) {
    // The tabs share out all the actions without overlap: 7 + 1 + 6 + 2 + 12 = 28.
    EXPECT_THAT(ActiveChildren(OnCard("Actions")), SizeIs(28));
    EXPECT_THAT(ButtonsOnTab("Game"), SizeIs(7));
    EXPECT_THAT(ButtonsOnTab("Items"), ElementsAre("AddItems Button"));
    EXPECT_THAT(ButtonsOnTab("Network"), SizeIs(6));
    EXPECT_THAT(ButtonsOnTab("Save"), ElementsAre("SaveProfile Button", "LoadSavePlayerStart Button"));
    EXPECT_THAT(ButtonsOnTab("Services"), SizeIs(12));
    // Such a line would mean that an action names a label getter or validator that is missing or
    // has the wrong return type.
    EXPECT_FALSE(HasLogged("Wrong function"));

    Tap(OnCard("Close"));
    EXPECT_FALSE(InPanel("Window")->IsActiveSelf());
}

TEST_F(GameDebugPanelTest, CyclesFrameRateSpeedAndNetworkPreset) {
    // The unlimited rate matches none of the five labels. From there the cycle begins at 20 and
    // reaches 10 last.
    CurrentDevice().display.targetFrameRate = DisplaySettings::UnlimitedFrameRate;
    EXPECT_THAT(LabelsAfterPresses("ToggleMaxFPS", 5),
                ElementsAre("MAX FPS: 20", "MAX FPS: 30", "MAX FPS: 45", "MAX FPS: 300", "MAX FPS: 10"));
    // Four presses bring the speed back to normal.
    EXPECT_THAT(LabelsAfterPresses("ChangeSpeed", 4),
                ElementsAre("Change Speed (×2)", "Change Speed (×4)", "Change Speed (×8)", "Change Speed (×1)"));
    EXPECT_EQ(LabelOf("SetNetworkPreset"), "Current Network: None");
    EXPECT_THAT(LabelsAfterPresses("SetNetworkPreset", 3),
                ElementsAre("Current Network: Mobile data", "Current Network: No signal", "Current Network: Wi-Fi"));
}

TEST_F(GameDebugPanelTest, CheatsChangeTheGame) {
    const int money = Money();
    Press("AddItems");
    EXPECT_EQ(Money(), money + 999);

    Press("Add30Min");
    EXPECT_TRUE(HasLogged("Fast forwarding complete"));

    // The only bin still has to be paid for, so none is found until UnlockAll builds it.
    EXPECT_FALSE(Level().TryGetClosestTrashBin({}, /*full=*/false));
    Press("UnlockAll");
    EXPECT_TRUE(Level().TryGetClosestTrashBin({}, /*full=*/false));

    const bool wasCurved = GameCamera::Instance().UsesWorldCurvature();
    // Each button is a switch, so the second round must undo the first. Curvature is compared with
    // its starting value, which may be either, while the effect is expected on and then off.
    for (const bool isSwitched : {true, false}) {
        Press("ToggleWorldCurvature");
        Press("TestFlashBackShader");
        RunFor(1.2f);
        EXPECT_EQ(GameCamera::Instance().UsesWorldCurvature(), wasCurved != isSwitched);
        EXPECT_EQ(GameCamera::Instance().PostProcess()->Enabled(), isSwitched);
    }
}

// The gift of 999 meets a purse 500 below the limit with 5 coins on their way. Only 500 - 5 = 495
// may be added, which gives Most - 5, and the landing coins then fill the purse exactly. Ignoring
// the flight would leave them no room.
TEST_F(GameDebugPanelTest, AGiftWhileACoinFliesGivesOnlyWhatLeavesRoomForTheCoin) {
    constexpr int Most = std::numeric_limits<int>::max();
    // Subtracting the present money makes the sum Most - 500 whatever the game starts with.
    GiveMoney(Most - 500 - Money());
    DropItem("Money", PlayerPosition(), 5);
    const auto inFlight = [] { return Player().Inventory().CountInFlight(ItemKind("Money")); };
    ASSERT_TRUE(RunUntil([&] { return inFlight() > 0; }, 1));

    Press("AddItems");
    // The coins must still be in the air after the frames of the press, or the next check would
    // say nothing about reserved room.
    ASSERT_EQ(inFlight(), 5);
    EXPECT_EQ(Money(), Most - 5);
    ASSERT_TRUE(RunUntil([&] { return inFlight() == 0; }, 2));
    EXPECT_EQ(Money(), Most);
}

TEST_F(GameDebugPanelTest, ServiceButtonsReachTheirServices) {
    const std::pair<const char*, const char*> cases[] = {
        {"TestIsGdprProtectedRegion", "IsGdprProtectedRegion = True"},
        {"TestNotificationPermission", "TestNotificationPermission End, granted: True"},
        {"CloudSyncSend", "Sending..."},
        {"CloudSyncSync", "Receiving..."},
        {"SaveProfile", "Saved as"},
    };
    for (const auto& [action, line] : cases) {
        Press(action);
        Step(2);
        EXPECT_TRUE(HasLogged(line)) << action;
    }

    Press("TestNotificationIn5Sec");
    // Slightly more than the five seconds, so that the notification is due.
    RunFor(5.1f);
    EXPECT_THAT(NotificationSchedule::Get().Displayed(),
                ElementsAre(testing::Field(&LocalNotification::text, "Message")));

    Press("ShowBannerAd");
    RunFor(0.5f);
    EXPECT_TRUE(Ads::Instance().IsBannerAdLoadingOrShowing());
    Press("HideBannerAd");
    EXPECT_FALSE(Ads::Instance().IsBannerAdLoadingOrShowing());
}

TEST_F(GameDebugPanelTest, AdsNeedTheNetworkAndPlayInFrontOfThePanel) {
    Press("DisconnectNetwork");
    EXPECT_FALSE(CanPress(ButtonOf("ShowInterstitialAd")));
    EXPECT_FALSE(CanPress(ButtonOf("ShowRewardedVideoAd")));
    Press("ReconnectNetwork");
    // The lag counts as having no network for one second, so it has to run out before ads can be
    // offered again.
    Press("TriggerNetworkLag1S");
    EXPECT_FALSE(Ads::Instance().CanShowInterstitial());
    RunFor(1.1f);
    Press("Add5Min");

    for (const char* action : {"ShowInterstitialAd", "ShowRewardedVideoAd"}) {
        Press(action);
        EXPECT_TRUE(Ads::Instance().IsFullScreenAdShowing()) << action;
        // The panel's window is still open here, so the tap on the ad's close button only arrives
        // if the ad lies in front.
        SitThroughAd();
        EXPECT_FALSE(Ads::Instance().IsFullScreenAdShowing()) << action;
    }
}

TEST_F(GameDebugPanelTest, TheConsoleOpensOnAPhoneAndGoesWithThePanel) {
    const Ref<LogConsole> console = Scene::FindObject("LogConsole")->Find<LogConsole>();
    CurrentDevice().platform = PlatformType::Desktop;
    // On a desktop the press only logs, and the window stays open for the next one. On a phone the
    // console takes the window's place.
    Press("ShowConsole");
    EXPECT_TRUE(HasLogged("In-game console not supported on Desktop, only on Android and iOS"));

    CurrentDevice().platform = PlatformType::Android;
    Press("ShowConsole");
    EXPECT_TRUE(console->IsShown());
    EXPECT_FALSE(InPanel("Window")->IsActiveSelf());

    // The console is an object found by its own name, yet it must not outlive the panel.
    Destroy(Scene::FindObject("DebugPanel"));
    Step(2);
    EXPECT_FALSE(console);
}

TEST_F(GameDebugPanelTest, StartingOverWipesThePreferencesOnlyOnceTheNewSaveIsWritten) {
    // Saves some money first, so that a start from nothing can be told from a load of the old
    // save.
    GiveMoney(50);
    Press("SaveProfile");
    CurrentPreferences().SetInt("Mark", 1);

    // Keeps the working disk aside and puts in one whose writes fail.
    const auto disk =
        std::exchange(CurrentDevice().files, std::make_shared<FaultyFileSystem>(FaultyFileSystem::Operation::Write));
    Press("LoadSavePlayerStart");
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
    // After a failed write the preferences must survive and the game must go on, or the player
    // would lose settings without getting a new save.
    EXPECT_TRUE(CurrentPreferences().HasKey("Mark"));
    EXPECT_FALSE(Engine::Current().IsQuitRequested());

    CurrentDevice().files = disk;
    Press("LoadSavePlayerStart");
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
    SaveAndRestartGame();
    // Money of 0 instead of 50 shows that the restarted game read the fresh save. The mark is gone
    // as well, so the wipe did follow the successful write.
    EXPECT_EQ(Game::Instance().State(), Game::StateType::Running);
    EXPECT_FALSE(CurrentPreferences().HasKey("Mark"));
    EXPECT_EQ(Money(), 0);
}

}  // namespace
}  // namespace switchback
