/*
 * Opens the tutorial popup through the help button of the HUD and pages through it by button, dot
 * and swipe. While it is open, time stands still and the player cannot move. Closing it lifts
 * both, but it counts as done only if it was closed from its last page.
 */
#include "engine/widgets/controls/page_scroller.h"
#include "engine/widgets/controls/toggle.h"
#include "ui/interface_fixture.h"
#include "ui/tutorials/ui_tutorial_popup.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

class TutorialPopupTest : public InterfaceTest {
protected:
    static Ref<UITutorialPopup> Popup() { return OnScreen<UITutorialPopup>("ExampleTuto"); }
    static Ref<PageScroller> Pages() { return OnScreen<PageScroller>("ExampleTuto/Panel/Pages"); }
    static std::vector<Ref<Toggle>> Dots() { return OnScreen("ExampleTuto/Panel/Dots")->FindAllInChildren<Toggle>(); }

    void Open() { TapOn("HUD/Safe/Right/Help"); }
    void TapNext() { TapOn("ExampleTuto/Panel/Next"); }
};

TEST_F(TutorialPopupTest, StopsTheGameUntilItsLastPageIsClosed) {
    EXPECT_THAT(UI().ActiveMenus(), testing::IsEmpty());
    Time::SetScale(0.5f);
    Open();
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_TRUE(Player().DisableMoveInput());

    std::vector<std::string> captions;
    // The limit of 10 ends the loop should the popup fail to close. Five pages give four captions
    // of Next and one of Close.
    while (Popup()->Enabled() && captions.size() < 10) {
        EXPECT_FALSE(Popup()->IsDone());
        captions.push_back(TextOf("ExampleTuto/Panel/Next/Text"));
        TapNext();
    }
    EXPECT_THAT(captions, testing::ElementsAre("Next", "Next", "Next", "Next", "Close"));
    // Closing sets the scale to 1, not to the 0.5 from before it was opened.
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(Player().DisableMoveInput());

    SaveAndRestartGame();
    EXPECT_TRUE(Popup()->IsDone());
}

TEST_F(TutorialPopupTest, ADoubleTapTurnsOnePage) {
    Open();
    TapNext();
    RunFor(0.3f);
    // This tap lands 0.3 s after the first, while the page is still turning, and is dropped.
    Tap(OnScreen("ExampleTuto/Panel/Next"));
    EXPECT_EQ(Pages()->CurrentPage(), 1);
}

TEST_F(TutorialPopupTest, DotsAndSwipesTurnPages) {
    Open();
    RunFor(0.5f);
    ASSERT_EQ(Dots().size(), 5u);
    Tap(Dots()[4]->Owner());
    EXPECT_EQ(Pages()->CurrentPage(), 4);
    EXPECT_EQ(TextOf("ExampleTuto/Panel/Next/Text"), "Close");

    RunFor(1.0f);
    const Vector2 middle = ScreenPointOf(Pages()->Owner());
    // Dragging 300 to the right pulls the previous page in, from 4 to 3, and the dots follow.
    PressAt(middle - Vector2(150, 0));
    DragTo(middle + Vector2(150, 0), 10);
    LiftFinger();
    EXPECT_EQ(Pages()->CurrentPage(), 3);
    EXPECT_TRUE(Dots()[3]->IsOn());
    EXPECT_FALSE(Dots()[4]->IsOn());
}

TEST_F(TutorialPopupTest, ClosedEarlyItIsNotDoneAndOpensOnItsFirstPageAgain) {
    Open();
    TapNext();
    TapOn("ExampleTuto/Panel/Close");
    EXPECT_FALSE(Popup()->Enabled());
    EXPECT_FALSE(Popup()->IsDone());
    EXPECT_EQ(Time::Scale(), 1.0f);

    Open();
    EXPECT_EQ(Pages()->CurrentPage(), 0);
    // The content itself must be back at the start, not just the page number.
    EXPECT_EQ(Pages()->GetContent()->AnchoredPosition().x, 0.0f);
}

TEST_F(TutorialPopupTest, ClosesEvenWhenItsNameIsNoFlag) {
    // Fetched before the renaming, because Popup() looks for the old name.
    const Ref<UITutorialPopup> popup = Popup();
    Open();
    popup->ForceChangePage(4);
    popup->Owner().SetName("Misnamed");
    TapOn("Misnamed/Panel/Next");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_FALSE(popup->Enabled());
}

}  // namespace
}  // namespace switchback
