/*
 * Checks what the game does as time goes by: counting days, saving, and asking for a rating or a
 * survey. Game time passes by running frames, while the UTC clock is set by hand, and the game
 * takes notice of it in the frames that follow.
 */
#include "game/save_test.h"
#include "support/touches.h"
#include "ui/popups/ui_app_rating_request_popup.h"
#include "ui/popups/ui_survey_popup.h"
#include "ui/root/game_ui.h"

namespace switchback {
namespace {

class GameClockTest : public SaveTest {
protected:
    static GameProfile& Profile() { return Game::Instance().Profile(); }
    static void Skip(float seconds) { Clock().SetUtcNow(Clock().UtcNow() + TimeSpan::FromSeconds(seconds)); }
};

TEST_F(GameClockTest, CountsTheLocalNoonsThatHavePassed) {
    const TimeSpan offset = TimeSpan::FromHours(-5);
    Clock().SetUtcOffset(offset);
    StartGame();
    Object listener;
    std::vector<int> announced;
    Game::NewDay().Subscribe(listener, [&](int days) { announced.push_back(days); });

    struct Case {
        DateTime localTime;
        int totalDays;
    };
    // At 13:00 on 5 May five noons have passed since the start. Turning the clock back to April
    // takes none away, and 11:00 on 7 May adds only the noon of the 6th.
    for (const auto& [localTime, totalDays] :
         {Case{{2024, 5, 1, 11, 59}, 0}, Case{{2024, 5, 1, 12}, 1}, Case{{2024, 5, 5, 13}, 5},
          Case{{2024, 4, 1, 13}, 5}, Case{{2024, 5, 7, 11}, 6}}) {
        Clock().SetUtcNow(localTime - offset);
        Step();
        EXPECT_EQ(Game::Instance().NumberOfDays(), totalDays) << localTime.Format("MM-dd HH:mm");
    }
    // Listeners get the number of new days at once, as in 4 for the step from 1 to 5, and hear
    // nothing when none is added.
    EXPECT_THAT(announced, testing::ElementsAre(1, 4, 1));
    EXPECT_EQ(Game::Instance().NextDayDateTime(), DateTime(2024, 5, 7, 12));
}

TEST_F(GameClockTest, SavesEveryMinuteAndOnPauseButNotInACinematicOrOnQuit) {
    StartGame();
    // A minute of game time now takes three seconds of frames.
    Time::SetScale(20);
    ASSERT_TRUE(RunUntil([] { return SaveCount() == 1; }));
    EXPECT_NEAR(Time::Now(), 60, 1);

    GameUI::Instance().SetCinematicMode(true);
    // The save due at about 120 falls into the cinematic, and is not made up for in the step after
    // it.
    ASSERT_TRUE(RunUntil([] { return Time::Now() > 125; }));
    GameUI::Instance().SetCinematicMode(false);
    Step();
    EXPECT_EQ(SaveCount(), 1);

    Engine::Current().SetPaused(true);
    EXPECT_EQ(SaveCount(), 2);
    EXPECT_FALSE(Game::IsPlaying());
    Skip(30);
    Engine::Current().SetPaused(false);
    EXPECT_TRUE(HasLogged("Fast forwarding GamePlayer 'Mountain'..."));
    EXPECT_TRUE(Profile().IsBlank());

    Engine::Current().Quit();
    EXPECT_EQ(SaveCount(), 2);
}

TEST_F(GameClockTest, AForcedSaveNeedsNoLevel) {
    ProvideLevel();
    LoadMainScene();
    Step();
    ASSERT_FALSE(GameLevel::Current());
    Game::Instance().SaveProfile();
    EXPECT_EQ(SaveCount(), 0);
    Game::Instance().SaveProfile(/*force=*/true);
    EXPECT_EQ(SaveCount(), 1);
}

TEST_F(GameClockTest, AsksForARatingLessAndLessOftenAndNeverAfterOne) {
    StartGame();
    const Ref<UIAppRatingRequestPopup> popup = GameUI::Instance().AppRatingRequestPopup();
    const auto comeDue = [&](int iteration) {
        // Makes the request due at once, as the given iteration, and tells whether the popup
        // opened.
        Profile().AppRatingRequestIteration = iteration;
        Profile().AppRatingRequestTimeLeft = 0;
        RunFor(1);
        return popup->Enabled();
    };
    EXPECT_FALSE(comeDue(0));

    for (const auto& [iteration, hours] : {std::pair(1, 1), {2, 2}, {3, 2}, {4, 4}, {7, 4}, {8, 6}}) {
        ASSERT_TRUE(comeDue(iteration));
        popup->Hide();
        RunFor(0.5f);
        EXPECT_EQ(Profile().AppRatingRequestIteration, iteration + 1);
        // The time left is in seconds: iteration 2 sets 7200, less the half second just played.
        EXPECT_NEAR(Profile().AppRatingRequestTimeLeft, hours * 3600, 1);
    }

    ASSERT_TRUE(comeDue(1));
    Tap(popup->Owner().FindChild("Panel/Rate"));
    Step(2);
    SaveAndRestartGame();
    // A rating leaves a time so long that it never runs out, and that survives the save.
    EXPECT_GT(Profile().AppRatingRequestTimeLeft, 1e30f);
}

TEST_F(GameClockTest, TheSurveyComesBackAnHourAfterItWasClosed) {
    StartGame();
    const Ref<UISurveyPopup> popup = GameUI::Instance().SurveyPopup();
    const auto isOpenAfter = [&](float seconds) {
        Skip(seconds);
        Step(2);
        return popup->Enabled();
    };
    EXPECT_FALSE(isOpenAfter(4000));

    // The hour runs from this stored time; before there was one, 4000 seconds opened nothing.
    Profile().SurveyLastShowTime.SaveNow();
    EXPECT_TRUE(isOpenAfter(3600));
    // These seconds pass with the popup open and must not count, since closing it starts the hour
    // anew.
    Skip(1000);
    popup->Hide();
    EXPECT_FALSE(isOpenAfter(0));
    EXPECT_FALSE(isOpenAfter(3590));
    Game::Instance().SetSurveyDone(true);
    // At 3610 seconds the hour is over, so only the finished survey keeps the popup closed.
    EXPECT_FALSE(isOpenAfter(20));
}

}  // namespace
}  // namespace switchback
