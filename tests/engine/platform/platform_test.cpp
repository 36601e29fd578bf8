/*
 * Exercises separate platform services: translated terms, local notifications, the analytics log,
 * simulated network loss and the log console. They share only the engine fixture, whose simulated
 * device supplies the files and the network state. Each test drives one service through its public
 * calls and then checks what it returns, writes or displays.
 */
#include "engine/platform/analytics_log.h"
#include "engine/platform/localization.h"
#include "engine/platform/log_console.h"
#include "engine/platform/network_simulator.h"
#include "engine/platform/notification_schedule.h"
#include "engine/widgets/text/text_label.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace switchback {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, TermsComeFromEveryTextFileAndFallBackToEnglish) {
    // A term is either an object keyed by language, with an optional description, or a plain
    // string that serves as the English text.
    Content::Provide("text/test_a.json", R"({"Test.Tent": {"en": "Tent", "fr": "Tente", "description": "A bed"}})");
    Content::Provide("text/test_b.json", R"({"Test.Camp": "Camp site"})");
    Localization& localization = Localization::Get();
    localization.SetCurrentLanguageCode("fr");

    EXPECT_EQ(localization.Translation("Test.Tent"), "Tente");
    EXPECT_EQ(localization.FirstLanguageTranslation("Test.Tent"), "Tent");
    EXPECT_EQ(localization.Description("Test.Tent"), "A bed");
    // The term has no French text, so the English one is returned. An unknown term gives no value
    // at all.
    EXPECT_EQ(localization.Translation("Test.Camp"), "Camp site");
    EXPECT_EQ(localization.Translation("Test.Unknown"), std::nullopt);
    // A key that is already defined is refused instead of replacing the earlier term.
    EXPECT_THROW(localization.AddTerms(R"({"Test.Camp": "Again"})", "more"), ContentError);
}

TEST_F(PlatformTest, NotificationsOutliveTheRunAndAreReplacedById) {
    const DateTime soon = DateTime::LocalNow() + TimeSpan::FromSeconds(1);
    NotificationSchedule::Get().Schedule("general", "Old", "", soon, 1);
    // The same id, 1, makes this replace the entry titled Old.
    NotificationSchedule::Get().Schedule("general", "New", "", soon + TimeSpan::FromDays(1), 1);
    const int soonId = NotificationSchedule::Get().Schedule("general", "Soon", "", soon);
    // Two seconds pass the due time of Soon, one second ahead, but not that of New, a day later.
    RunFor(2);
    Restart();

    NotificationSchedule& schedule = NotificationSchedule::Get();
    // Its notification has already been shown, so cancelling by id no longer removes it. Displayed
    // ones are cleared separately, which leaves the scheduled ones alone.
    schedule.CancelScheduled(soonId);
    EXPECT_THAT(schedule.Displayed(), testing::ElementsAre(testing::Field(&LocalNotification::title, "Soon")));
    schedule.CancelAllDisplayed();
    EXPECT_THAT(schedule.Displayed(), testing::IsEmpty());
    EXPECT_THAT(schedule.Scheduled(), testing::ElementsAre(testing::Field(&LocalNotification::title, "New")));
}

TEST_F(PlatformTest, AnalyticsEventsAreJsonLines) {
    AnalyticsLog::DesignEvent("Quote\"d", 1.5f);
    AnalyticsLog::TutorialStepCompleted();
    // The quote in the name is escaped, and an event without a name or score leaves those keys
    // out. The line breaks need ordinary literals, since a raw string would keep the backslash.
    EXPECT_EQ(CurrentDevice().files->ReadAll(AnalyticsLog::FilePath()),
              R"({"time":"2024-05-01T09:00:00.000Z","kind":"design","name":"Quote\"d","score":1.5})"
              "\n"
              R"({"time":"2024-05-01T09:00:00.000Z","kind":"tutorial_step_completed"})"
              "\n");
}

TEST_F(PlatformTest, ALagSpikeEndsButADisconnectionLasts) {
    const Ref<NetworkSimulator> simulator = Make<NetworkSimulator>();
    simulator->TriggerLagSpike(1);
    EXPECT_EQ(CurrentDevice().reachability, Reachability::NotReachable);
    RunFor(1.1f);
    EXPECT_EQ(CurrentDevice().reachability, Reachability::ReachableViaLocalAreaNetwork);

    simulator->Disconnect();
    // When this spike runs out it must not bring back a connection that Disconnect has cut.
    simulator->TriggerLagSpike(1);
    RunFor(1.1f);
    EXPECT_EQ(CurrentDevice().reachability, Reachability::NotReachable);
}

TEST_F(PlatformTest, TheConsoleShowsTheNewestLinesLoggedWhileItWasHidden) {
    const Ref<SceneObject> console = MakeCopy(Content::LoadTemplate("templates/ui/debug/log_console"));
    for (int i = 0; i < 1000; ++i) {
        LogWarning(fmt::format("Line {}.", i));
    }
    console->Find<LogConsole>()->Show();
    Step();
    EXPECT_THAT(console->FindInChildren<TextLabel>()->Text(),
                testing::AllOf(testing::HasSubstr("Line 999."), testing::Not(testing::HasSubstr("Line 1."))));

    Tap(console->FindChild("Window/Close"));
    EXPECT_FALSE(console->Find<LogConsole>()->IsShown());
}

}  // namespace
}  // namespace switchback
