/*
 * Starts the services from their shipped template, without the game around them, and checks
 * registration, remote values, analytics, log-in, notifications and their end. A typical test
 * stores values or writes overrides, calls StartServices, steps simulated time and then reads task
 * results, preferences, log lines or the analytics file. StartAnotherRun keeps the data directory
 * and the clock, which is how counters, sent events and schedules reach the next run.
 */
#include "app/types.h"
#include "engine/platform/analytics_log.h"
#include "engine/platform/notification_schedule.h"
#include "services/account/authentication.h"
#include "services/account/cloud_sync.h"
#include "services/account/data_privacy.h"
#include "services/ads/ads.h"
#include "services/analytics/zorbel_analytics.h"
#include "services/notification.h"
#include "services/remote_config/remote_config.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ServicesTest : public EngineTest {
protected:
    ServicesTest() : EngineTest(RegisterAllTypes) {}

    // The text is set between the braces of the overrides object as it stands, so it must consist
    // of bare members without braces of their own. Empty text leaves the template unchanged.
    void StartServices(const std::string& overrides = "") {
        Build(R"({"template": "templates/managers/services", "overrides": {)" + overrides + "}}");
    }
    void StartAnotherRun() {
        // Quitting comes before the engine is replaced, so that what the services store on the way
        // out is there for the next run to read.
        Engine::Current().Quit();
        Restart();
        StartServices();
    }

    /// The names of the delivered events that begin with `prefix`, over all runs.
    static std::vector<std::string> Sent(const std::string& prefix) {
        const std::string lines = CurrentDevice().files->ReadAll(AnalyticsLog::FilePath());
        std::vector<std::string> names;
        // Finds a quote followed by the prefix and takes the text up to the next quote, in file
        // order and with repeats kept. With the opening quote of "IS_watched_1" at 10, the closing
        // one is at 23 and the length is 23 - 10 - 1 = 12.
        for (auto at = lines.find('"' + prefix); at != std::string::npos; at = lines.find('"' + prefix, at + 1)) {
            names.push_back(lines.substr(at + 1, lines.find('"', at + 1) - at - 1));
        }
        return names;
    }

    static void ShiftClock(double seconds) {
        // Changes the date without stepping a frame. Restart hands the same clock on, so the shift
        // lasts into later runs. The cast throws if the device has another kind of clock.
        dynamic_cast<SimulatedClock&>(*CurrentDevice().clock)
            .SetUtcNow(DateTime::UtcNow() + TimeSpan::FromSeconds(seconds));
    }
};

TEST_F(ServicesTest, OnlyServicesOnActiveObjectsRegisterAndNoTwoOfAKind) {
    EXPECT_FALSE(Ads::HasInstance());
    EXPECT_FALSE(Services::HasInstance());
    // Two ways of being off: Notification has its whole object inactive, Ads only its component
    // disabled. The first keeps a service from registering, the second does not.
    StartServices(R"("Notification": {"active": false}, "Ads": {"DummyAds": {"enabled": false}})");
    EXPECT_TRUE(Ads::HasInstance());
    EXPECT_THROW(Notification::Instance(), KeyNotFoundError);

    Restart();
    StartServices(R"("Ads": {"DummyAds#2": {}})");
    // The error must be taken here, or the fixture's destructor would fail the test. The clash
    // also keeps Analytics from registering, although it has no double.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Two services are registered as Ads")));
    EXPECT_FALSE(Analytics::HasInstance());
}

TEST_F(ServicesTest, RemoteValuesFallBackToTheirDefaults) {
    // The first "rate" must win over the second. "TRUE" checks that letter case does not matter,
    // "1" is no Boolean, null stands for a value that was never set, and 3000000000 is above the
    // Int32 limit of 2147483647.
    StartServices(R"("RemoteConfig": {"DummyRemoteConfig": {"_testConfig": [
        {"Key": "rate", "Value": "0.5"}, {"Key": "rate", "Value": "9"}, {"Key": "on", "Value": "TRUE"},
        {"Key": "odd", "Value": "1"}, {"Key": "unset", "Value": null}, {"Key": "huge", "Value": "3000000000"}]}})");
    const RemoteConfig::ParameterFloat rate("rate", 2);
    int readyCount = 0;
    RemoteConfig::Ready().Subscribe(Services::Instance(), [&] { ++readyCount; });
    // Stops short of the moment when the values arrive, so the default of 2 still holds. The
    // second after that goes past it.
    RunFor(0.9f);
    EXPECT_EQ(rate.Value(), 2);

    RunFor(1);
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(rate.Value(), 0.5f);
    EXPECT_TRUE(RemoteConfig::ParameterBoolean("on", false).Value());
    EXPECT_EQ(RemoteConfig::ParameterString("unset", "kept").Value(), "kept");
    EXPECT_EQ(RemoteConfig::ParameterInt("missing", 7).Value(), 7);
    EXPECT_FALSE(RemoteConfig::ParameterBoolean("odd", false).Value());
    EXPECT_EQ(RemoteConfig::ParameterInt("huge", 7).Value(), 7);
    // Only the two values that cannot be read as their type log an error. The null and the missing
    // one fall back silently.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("RemoteConfig ► Error on Boolean value \"1\": "), HasSubstr("Error on Int32")));
}

TEST_F(ServicesTest, MilestonesAreSentOncePerInstallation) {
    StartServices();
    // Three of these four succeed and give the milestones 1 to 3. The next run counts on to 4 and
    // 5, and 4 has no event of its own.
    for (const bool success : {true, true, false, true}) {
        Ads::Instance().InterstitialShown.Raise(success);
    }
    // Day 8 lies beyond the marks of 7, 3 and 1 days. The four calls over both runs send three
    // events, the highest mark first, and nothing twice.
    Analytics::Instance().TryRetentionReached(8);
    RunFor(5 * 60 + 31);

    StartAnotherRun();
    Ads::Instance().InterstitialShown.Raise(true);
    Ads::Instance().InterstitialShown.Raise(true);
    for (int i = 0; i < 3; ++i) {
        Analytics::Instance().TryRetentionReached(8);
    }
    // This run passes five minutes again, but Session_time_5 was sent by the first run and must
    // not be repeated.
    RunFor(10 * 60 + 31);

    EXPECT_THAT(Sent("IS_"), ElementsAre("IS_watched_1", "IS_watched_2", "IS_watched_3", "IS_watched_5"));
    EXPECT_THAT(Sent("Retention_"), ElementsAre("Retention_D7", "Retention_D3", "Retention_D1"));
    EXPECT_THAT(Sent("Session_"), ElementsAre("Session_time_5", "Session_time_10"));
}

TEST_F(ServicesTest, PlayTimeSurvivesAPauseAndAClockSetBack) {
    // Stored text can be odd: "soon" is no number and must not stop the milestone below, while "
    // +20 " is read as 20 despite its sign and blanks.
    CurrentPreferences().SetString("SentPlayTime", "soon");
    CurrentPreferences().SetString("CurrentGameplayTime", " +20 ");
    StartServices();
    EXPECT_EQ(Analytics::Instance().GetTotalGameplayTime(), 20);

    RunFor(20.5f);
    ShiftClock(-3600);
    RunFor(25);
    Engine::Current().SetPaused(true);
    ShiftClock(3600);
    StartAnotherRun();

    // 20 stored seconds and 20.5 + 25 played ones make 65.5, kept as 65. Neither the hour taken
    // off the clock during play nor the hour added during the pause counts.
    EXPECT_EQ(Analytics::CurrentGameplayTime(), 65);
    EXPECT_THAT(Sent("PlaytimeReached"), ElementsAre("PlaytimeReached:60"));
}

TEST_F(ServicesTest, StoredCountersStopAtTheirLimit) {
    const std::string adCounter(Analytics::AdRewardedWatchedKeyPrefix);
    // One counter starts at its limit and the other one below it, so a single ad and three seconds
    // of play would carry both past it. They must stay there, as signed overflow is undefined in
    // C++.
    CurrentPreferences().SetInt(adCounter, std::numeric_limits<int>::max());
    Analytics::SetCurrentGameplayTime(std::numeric_limits<std::int64_t>::max() - 1);
    StartServices();
    Ads::Instance().RewardedVideoShown.Raise(true);
    RunFor(3);
    StartAnotherRun();

    EXPECT_EQ(CurrentPreferences().GetInt(adCounter), std::numeric_limits<int>::max());
    EXPECT_EQ(Analytics::CurrentGameplayTime(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(ServicesTest, EventsAreTranslatedForThePublisher) {
    // This stored play time has to come out as the "score" of a delivered event.
    Analytics::SetCurrentGameplayTime(42);
    StartServices();
    Analytics::Instance().TutorialStepStarted(0);
    Analytics::Instance().SocialClickedDiscord();
    Analytics::Instance().ResourceChanged("Coin", -2.5f, 8);

    // Step 0 is reported as 1, and the negative amount makes the change a Sink. Details that the
    // call leaves out appear as Other and Unknown.
    EXPECT_THAT(LogLines(),
                testing::IsSupersetOf({"Analytics ► TutorialStepStarted(1)",
                                       "Analytics ► SocialClickedDiscord()\nSocial:ClickedDiscord",
                                       "Analytics ► ResourceChanged(Sink, Coin, -2.5, 8, Other, Unknown, Unknown)"}));
    const std::string delivered = CurrentDevice().files->ReadAll(AnalyticsLog::FilePath());
    // The blank after a colon is optional, so JSON spacing does not matter. The second pattern
    // does fix an order, with flow_type ahead of reason.
    EXPECT_THAT(delivered, testing::ContainsRegex(R"("score": ?42)"));
    EXPECT_THAT(delivered, testing::ContainsRegex(R"("flow_type": ?2,.*"reason": ?5)"));
}

TEST_F(ServicesTest, NothingGoesOnForAnOwnerThatIsGone) {
    StartServices();
    const Ref<SceneObject> listener = SceneObject::Create("Listener");
    // Fails as soon as it is called: the listener is destroyed before the values arrive, and a
    // subscription must end with its owner.
    RemoteConfig::Ready().Subscribe(listener, [] { ADD_FAILURE(); });
    DestroyNow(listener);
    RunFor(1.1f);

    // None of these requests gets a frame to finish before the services are destroyed. Each must
    // end as Cancelled, so that nobody waits for it forever.
    const std::vector<Task<bool>> pending{Authentication::Instance().Login(), Ads::Instance().ShowBanner(),
                                          DataPrivacy::Instance().ShowSettingsPopup(),
                                          Notification::Instance().RequestPermission()};
    CloudSync::Instance().Send();
    DestroyNow(Services::Instance().Owner());
    // Counted after the destruction, so lines logged by the destruction itself are allowed and
    // later ones are not.
    const std::size_t lineCount = LogLines().size();
    RunFor(4);

    EXPECT_EQ(LogLines().size(), lineCount);
    EXPECT_EQ(Authentication::UserId(), "");
    for (const Task<bool>& task : pending) {
        EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    }
}

TEST_F(ServicesTest, RepeatedEventsAreHeldBackOrSummed) {
    // Null takes the template's component out and the empty object puts another in, so there are
    // never two Analytics services to clash.
    StartServices(R"("Analytics": {"ZorbelAnalytics": null, "DummyAnalytics": {}})");
    Analytics& analytics = Analytics::Instance();
    {
        // Both settings last until the end of the block, which is why they are held in named
        // variables. There 10 and -2 are reported as one change of 8, with the last balance, 8.
        const auto context = Analytics::SetResourceContext(ResourceOrigin::Unknown, "Tent");
        const auto sum = Analytics::SetResourceCumulative(true);
        analytics.ResourceChanged("Coin", 10, 10);
        analytics.ResourceChanged("Coin", -2, 8);
    }
    // The calls fall at 0, 599 and 600 seconds. The suggestion is held back at 599 and sent again
    // at 600, while MusicOff is sent the first time only.
    for (const float seconds : {0.0f, 599.0f, 1.0f}) {
        Engine::Current().StepFrame(seconds);
        analytics.TryMusicOff();
        analytics.TryAdRewardedSuggested("Gift");
    }

    std::vector<std::string> lines = LogLines();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Analytics"); });
    EXPECT_THAT(
        lines, ElementsAre("Analytics ► Fake ResourceChanged(Coin, 8, 8, Unknown_Tent)", "Analytics ► Fake MusicOff()",
                           "Analytics ► Fake AdRewardedSuggested(Gift)", "Analytics ► Fake AdRewardedSuggested(Gift)"));
}

TEST_F(ServicesTest, ARequestAgainstARunningLogInOrOutReportsThatItFailed) {
    StartServices();
    // The services log in by themselves when they start, so this log-out meets a running log-in
    // and has to fail. The log-in still completes.
    const Task<bool> logout = Authentication::Instance().Logout();
    EXPECT_EQ(Authentication::UserId(), "");
    RunFor(3.1f);
    EXPECT_FALSE(logout.Result());
    EXPECT_TRUE(Authentication::Instance().IsLogged());
    EXPECT_TRUE(Authentication::Instance().Login().Result());
    EXPECT_EQ(Authentication::UserId().size(), 9u);

    const Task<bool> leaving = Authentication::Instance().Logout();
    // The reverse case: the log-out is running, so the log-in is the one that fails.
    const Task<bool> login = Authentication::Instance().Login();
    RunFor(3.1f);
    EXPECT_TRUE(leaving.Result());
    EXPECT_FALSE(login.Result());
}

TEST_F(ServicesTest, ANotificationIsReplacedByItsIdAcrossRuns) {
    StartServices();
    Notification::Instance().Schedule("Old", "", TimeSpan::FromDays(1), "Reminder");
    // Without an id it can be neither replaced nor removed through "Reminder", so it is the one
    // left at the end.
    Notification::Instance().Schedule("Nameless", "", TimeSpan::FromDays(2));
    // Moves the new fire time an hour away from the old one, so that the check below cannot be met
    // by the notification that should have been replaced.
    ShiftClock(3600);
    StartAnotherRun();
    Notification::Instance().Schedule("New", "", TimeSpan::FromDays(1), "Reminder");

    const auto scheduled = NotificationSchedule::Get().Scheduled();
    EXPECT_EQ(scheduled.size(), 2u);
    EXPECT_THAT(scheduled,
                Contains(testing::Field(&LocalNotification::fireTime, DateTime::LocalNow() + TimeSpan::FromDays(1))));
    Notification::Instance().RemoveScheduled("Reminder");
    EXPECT_THAT(NotificationSchedule::Get().Scheduled(),
                ElementsAre(testing::Field(&LocalNotification::title, "Nameless")));
}

TEST_F(ServicesTest, PermissionRequestsShareOneAnswer) {
    StartServices();
    NotificationSchedule::Get().SetPermissionAnswer(NotificationPermission::Denied);
    const Task<bool> first = Notification::Instance().RequestPermission();
    const Task<bool> second = Notification::Instance().RequestPermission();
    Step(2);
    // The third request comes after the answer and must get the same refusal without asking again,
    // hence the single status line.
    EXPECT_FALSE(first.Result() || second.Result() || Notification::Instance().RequestPermission().Result());
    EXPECT_THAT(LogLines(), Contains("Notification ► Permission request status: Denied").Times(1));
}

}  // namespace
}  // namespace switchback
