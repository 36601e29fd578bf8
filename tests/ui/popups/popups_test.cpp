/*
 * Plays through the game's popups as a player would, opening a menu, tapping widgets by path and
 * checking settings, opened links, tasks or the time scale. The first group uses the full running
 * interface. The second builds one bare popup on its own canvas to check the state sequence behind
 * showing and hiding. Tests that tap twice in quick succession check that a popup which is already
 * closing acts only once.
 */
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/markup.h"
#include "game/data/game_resources.h"
#include "game/project_constants.h"
#include "game/settings.h"
#include "ui/interface_fixture.h"
#include "ui/popups/ui_app_rating_request_popup.h"
#include "ui/popups/ui_confirmation_popup.h"
#include "ui/popups/ui_error_popup.h"
#include "ui/popups/ui_fake_ad.h"
#include "ui/popups/ui_popup.h"
#include "ui/popups/ui_social_links.h"

namespace switchback {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using PopupsTest = InterfaceTest;

TEST_F(PopupsTest, EveryPopupClosesWithATapEvenUnderTheFade) {
    for (const std::string button : {"Settings/Panel/Close", "Community/Panel/Close", "Rating/Panel/Close",
                                     "Survey/Panel/Close", "Confirmation/Panel/Close", "AssetDownload/Panel/Accept"}) {
        // The menu is found upwards from its closing button, so the list needs only the button
        // paths.
        OnScreen(button)->FindInParents<UIMenu>()->Show();
        TapOn(button);
        EXPECT_TRUE(UI().ActiveMenus().empty()) << button;
    }
    // A fade of zero duration covers the screen at once, and the message must still receive the
    // tap.
    UI().FadeScreen(true, 0);
    OnScreen<UIMenu>("Message")->Show();
    TapOn("Message/Panel/Main");
    EXPECT_TRUE(UI().ActiveMenus().empty());
}

TEST_F(PopupsTest, MenusStayWithinReachWhenTheWindowIsResized) {
    for (const Screen screen : {Screen{1600, 900}, Screen{300, 1100}, Screen{180, 180}}) {
        SCOPED_TRACE(screen.width);
        TapOn("HUD/Safe/Right/Settings");
        ASSERT_EQ(UI().ActiveMenus().size(), 1u);
        // The resize comes while the menu is open, so it has to adapt in place. Each later pass
        // opens at the size the previous one left.
        CurrentDevice().screen = screen;
        RunFor(0.5f);

        const Rect window = Rect::FromMinMax({0, 0}, Vector2(screen.width, screen.height));
        for (const Vector3& corner : OnScreen<RectTransform>("Settings/Panel")->WorldCorners()) {
            EXPECT_TRUE(window.Contains(Vector2(corner)));
        }
        TapOn("Settings/Panel/Close");
        // Stops here if the menu stayed open, since the next pass expects to find exactly one.
        ASSERT_TRUE(UI().ActiveMenus().empty());
    }
}

TEST_F(PopupsTest, TheSettingsMenuShowsAndChangesTheSettings) {
    Settings& settings = *Game::Instance().Settings();
    // Set before the menu opens, to show that the switches read the settings when shown. The later
    // tap then turns haptics on.
    settings.SetHaptic(false);
    TapOn("HUD/Safe/Right/Settings");
    EXPECT_FALSE(OnScreen<Toggle>("Settings/Panel/Haptics/Switch")->IsOn());

    TapOn("Settings/Panel/Music/Switch");
    EXPECT_FALSE(settings.UseMusic());
    // Music and sound effects are separate switches, so the first must leave the second alone.
    EXPECT_TRUE(settings.UseSFX());
    TapOn("Settings/Panel/Sound/Switch");
    TapOn("Settings/Panel/Haptics/Switch");
    TapOn("Settings/Panel/Quality/Choices/Eco");
    EXPECT_FALSE(settings.UseSFX());
    EXPECT_TRUE(settings.UseHaptics());
    EXPECT_EQ(settings.GraphicsQuality(), Settings::GraphicsQualityType::Eco);
    EXPECT_TRUE(OnScreen("Settings/Panel/Quality/Choices/Eco/Chosen")->IsActiveSelf());

    TapOn("Settings/Panel/Community");
    TapOn("Community/Panel/Chat");
    TapOn("Community/Panel/Group");
    // Opening the social group under this locale must choose the regional address, where the
    // button before it opened the general one.
    CurrentDevice().locale = Locale::Named("fil-PH");
    UIFacebookLink::Open();
    EXPECT_THAT(OpenedLinks(), ElementsAre(ProjectConstants::CommunityChatUrl(), ProjectConstants::SocialGroupUrl(),
                                           ProjectConstants::RegionalSocialGroupUrl()));
}

TEST_F(PopupsTest, EveryoneWhoAsksForARatingGetsTheOneAnswer) {
    UIAppRatingRequestPopup& popup = *UI().AppRatingRequestPopup();
    const Task<bool> first = popup.Show();
    const Task<bool> second = popup.Show();
    TapOn("Rating/Panel/Rate");
    // Follows at once, without the pause in TapOn, and must not open the store a second time.
    Tap(OnScreen("Rating/Panel/Rate"));
    EXPECT_TRUE(first.Result() && second.Result());
    EXPECT_THAT(OpenedLinks(), ElementsAre(ProjectConstants::StoreUrl()));

    const Task<bool> third = popup.Show();
    // Closing the popup from outside answers the waiting task with false, so no caller is left
    // waiting.
    UI().HideAllMenus();
    EXPECT_FALSE(third.Result());
}

TEST_F(PopupsTest, TheStarsLightUpOneAfterTheOther) {
    // A fill of 1 is a star still covered, and 0 one fully lit.
    const auto cover = [](int star) {
        return OnScreen<Image>(fmt::format("Rating/Panel/Stars/{}/Cover", star))->FillAmount();
    };
    OnScreen<UIMenu>("Rating")->Show();
    // At 0.45 seconds the first star has not begun. At 0.85 it is done, the second is under way
    // and the third untouched. By 2.55 the fifth is lit.
    RunFor(0.45f);
    EXPECT_EQ(cover(1), 1);
    RunFor(0.4f);
    EXPECT_EQ(cover(1), 0);
    EXPECT_GT(cover(2), 0);
    EXPECT_EQ(cover(3), 1);
    RunFor(1.7f);
    EXPECT_EQ(cover(5), 0);
}

TEST_F(PopupsTest, TheSurveyStaysOpenOnceTaken) {
    OnScreen<UIMenu>("Survey")->Show();
    TapOn("Survey/Panel/Open");
    EXPECT_THAT(OpenedLinks(), ElementsAre(ProjectConstants::SurveyUrl()));
    // Opening the link is enough to mark the survey as done.
    EXPECT_TRUE(Game::Instance().SurveyDone());
    EXPECT_EQ(UI().ActiveMenus().size(), 1u);
}

TEST_F(PopupsTest, OnlyTheLatestActionIsConfirmed) {
    // Text is appended so that a leftover first action or a double confirmation would show up in
    // the result.
    std::string done;
    OnScreen<UIConfirmationPopup>("Confirmation")
        ->Show(
            "Sure?", [&] { done += "first"; }, "First");
    OnScreen<UIConfirmationPopup>("Confirmation")
        ->Show(
            "Sure?", [&] { done += "second"; }, "Second");
    TapOn("Confirmation/Panel/Confirm");
    Tap(OnScreen("Confirmation/Panel/Confirm"));
    EXPECT_EQ(done, "second");
}

TEST_F(PopupsTest, TheErrorIsShownLiterallyThenMailedAndTheGameQuits) {
    UI().FadeScreen(true, 0);
    const auto popup =
        MakeCopy(GameResources::Instance().UIErrorPopupTemplate(), {.parent = UI().ScreenSpaceTransform()});
    // The message and details hold tags, a closing noparse and a format placeholder. If any of
    // them were interpreted, the visible text would differ.
    popup->Show(std::make_exception_ptr(std::runtime_error("<b>{0}</noparse>")), {{"<size=900>1.0", "Mountain"}});

    std::string shown;
    // Parsing the label's markup leaves the characters a player sees, without the tags that were
    // applied.
    for (const StyledCharacter& character : ParseMarkup(TextOf("ErrorPopup(Clone)/Panel/Text"))) {
        shown += static_cast<char>(character.code);
    }
    EXPECT_THAT(shown, testing::EndsWith("<size=900>1.0 | Mountain\n\nstd::runtime_error: <b>{0}</noparse>"));

    TapOn("ErrorPopup(Clone)/Panel/Report");
    // The mail link must be percent-encoded: %20%7C%20 is the separator with its spaces, and
    // %0A%0A the blank line.
    EXPECT_THAT(OpenedLinks(), ElementsAre(HasSubstr("1.0%20%7C%20Mountain%0A%0A")));
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
    EXPECT_EQ(Engine::Current().ExitCode(), 1);
}

TEST_F(PopupsTest, TheAdHoldsTimeAndClosesOnlyAfterItsWait) {
    Time::SetScale(0.5f);
    UI().FakeAd()->Show(false, 1.5f);
    // A second request while an ad is running is ignored, so the text keeps the wait of 1.5
    // seconds.
    UI().FakeAd()->Show(true, 0);
    EXPECT_EQ(TextOf("FakeAd/Infos"), "Fake RV is running\nWait for 1.5s");
    // TapOn waits 1.1 seconds first, which is too early. The next one comes after more than 2.2
    // and closes the ad. The wait therefore has to run while the time scale is 0.
    TapOn("FakeAd/Safe/Close");
    EXPECT_EQ(Time::Scale(), 0);
    TapOn("FakeAd/Safe/Close");
    EXPECT_FALSE(UI().FakeAd()->Enabled());
    // The scale from before the ad returns, not a plain 1.
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(PopupsTest, APauseThatEndsDuringTheAdDoesNotComeBack) {
    UI().SetIsTimePaused(true);
    UI().FakeAd()->Show(true, 0);
    // The pause ends while the ad holds time. Time must stay stopped until the ad hides, and then
    // run at 1 and not return to the paused 0 in force when the ad opened.
    UI().SetIsTimePaused(false);
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    UI().FakeAd()->Hide();
    EXPECT_EQ(Time::Scale(), 1);
}

class PanelPopupTest : public GameTest {
protected:
    using State = UIPopup::DisplayStateType;

    const Ref<SceneObject> _root = Build(R"({"rect": "fill", "Canvas": {}, "children": [
        {"name": "Popup", "active": false, "rect": {"at": [30, 70], "size": 50}, "scale": 2,
         "UIPopup": {"_content": "Content", "_forceFullscreen": true},
         "children": [{"name": "Content", "active": false, "rect": "fill", "CanvasGroup": {}}]}]})");
    // Must be declared after the root, as members are initialized in that order. The popup starts
    // inactive, so the search has to include inactive objects.
    const Ref<UIPopup> _popup = _root->FindInChildren<UIPopup>(Inactive::Include);
};

TEST_F(PanelPopupTest, GoesThroughItsStatesAndCoversTheCanvas) {
    EXPECT_TRUE(_popup->WaitForHidingAsync().IsDone());
    // Taken before showing, this task has to stay usable through the whole transition.
    const Task<> shown = _popup->WaitForShownAsync();
    _popup->Show();
    EXPECT_EQ(_popup->DisplayState(), State::Showing);
    // The popup is authored off-centre, 50 wide and at double scale, and still has to take the
    // canvas size.
    EXPECT_EQ(_popup->Owner().Find<RectTransform>()->Size(), _root->Find<RectTransform>()->Size());
    RunFor(0.25f);
    EXPECT_TRUE(shown.IsDone());

    _popup->Hide();
    // Showing during the hide is ignored and not queued: the popup goes on to Hidden and only then
    // can be shown again.
    _popup->Show();
    EXPECT_EQ(_popup->DisplayState(), State::Hiding);
    RunFor(0.25f);
    EXPECT_EQ(_popup->DisplayState(), State::Hidden);
    EXPECT_TRUE(_popup->CanShow());
}

TEST_F(PanelPopupTest, HiddenAtOnceItStaysHidden) {
    _popup->Show();
    Step();
    _popup->HideInstant();
    // Long enough for an interrupted show to have finished. If it were still running, it would
    // bring back the state or the alpha.
    RunFor(0.25f);
    EXPECT_EQ(_popup->DisplayState(), State::Hidden);
    EXPECT_EQ(_root->FindInChildren<CanvasGroup>(Inactive::Include)->Alpha(), 0);
}

}  // namespace
}  // namespace switchback
