/*
 * Simulates fingers on widget trees and checks which widget reacts. A press picks the frontmost
 * graphic that can catch it, and the widget found there keeps that finger until it lifts, is
 * cancelled or turns into a drag. Tests subscribe to events after building the tree, because the
 * paths must exist by then, and count or log what arrives. The screen is 540 by 960 with y growing
 * upwards.
 */
#include "engine/render/camera.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/page_scroller.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/pointer/hit_test.h"
#include "support/widget_test.h"

namespace switchback {
namespace {

// Centre of the screen, where widgets without an anchor are placed.
constexpr Vector2 Middle{270, 480};

class TouchTest : public WidgetTest {
protected:
    // Needs a finished tree and a current root. The counter is filed under the path, so a test
    // that rebuilds its tree with the same path has to clear it.
    void CountClicks(const std::string& path) {
        At<Button>(path)->Clicked().Subscribe(root, [this, path] { ++clicks[path]; });
    }

    std::map<std::string, int> clicks;
};

TEST_F(TouchTest, ATouchLandsOnTheFrontmostGraphicThatCanCatchIt) {
    const std::string catching = R"("rect": 100, "Image": {"catchesTouches": true})";
    const std::string nested = R"("CanvasRaycaster": {}, "Canvas": )";
    // Back can always catch the touch, so it wins whenever Front can't. An alpha of 0 alone
    // doesn't stop Front. A nested canvas needs its own raycaster, must be enabled and must not
    // sort behind. In the last case the padding of 60 reaches past the middle of the mask, which
    // is only 100 wide, so the centre is cut off.
    const std::pair<std::string, std::string> cases[] = {
        {catching, "Front"},
        {catching + R"(, "CanvasGroup": {"alpha": 0})", "Front"},
        {catching + ", " + nested + "{}", "Front"},
        {R"("rect": 100, "Image": {})", "Back"},
        {catching + R"(, "scale": 0)", "Back"},
        {catching + R"(, "CanvasGroup": {"catchesTouches": false})", "Back"},
        {catching + R"(, "Canvas": {})", "Back"},
        {catching + ", " + nested + R"({"enabled": false})", "Back"},
        {catching + ", " + nested + R"({"overrideSorting": true, "sortingOrder": -1})", "Back"},
        {R"("rect": 100, "RectMask": {"padding": [0, 0, 0, 60]}, "children": [{)" + catching + "}]", "Back"},
    };
    for (const auto& [front, expected] : cases) {
        Show(R"({"name": "Back", )" + catching + R"(}, {"name": "Front", )" + front + "}");
        EXPECT_EQ(GraphicAt(Middle)->Name(), expected) << front;
        // The next case builds a new tree, and this one would otherwise still lie on the screen.
        DestroyNow(root);
    }
}

TEST_F(TouchTest, AClickNeedsTheFingerToLiftOnAnInteractableButton) {
    Show(R"({"name": "A", "rect": 100, "Image": {}, "Button": {}})");
    CountClicks("A");

    // Three presses that must not click: one lifts outside the button, one is cancelled, and one
    // lifts after the button was switched off while held.
    PressAt(Middle);
    DragTo({10, 10});
    LiftFinger();
    PressAt(Middle);
    TouchInput::Get().CancelAll();
    Step();
    PressAt(Middle);
    At<Button>("A")->SetInteractable(false);
    LiftFinger();
    EXPECT_EQ(clicks["A"], 0);

    At<Button>("A")->SetInteractable(true);
    PressAt(Middle);
    // Ends at (300, 510), still inside the button that reaches to (320, 530), so small movements
    // don't cost the click.
    DragTo(Middle + 30.0f);
    LiftFinger();
    EXPECT_EQ(clicks["A"], 1);
}

TEST_F(TouchTest, EachFingerKeepsItsOwnWidgetEvenWhenAnotherIsDestroyed) {
    Show(
        R"({"name": "A", "rect": "top", "Image": {}, "Button": {}}, {"name": "B", "rect": "bottom", "Image": {}, "Button": {}})");
    CountClicks("A");
    PressAt({270, 950}, 1);
    PressAt({270, 10}, 2);
    DestroyNow(root->FindChild("B"));
    // The second finger now rests on A but began on B, so lifting it must not click A. The first
    // finger has held A all along.
    DragTo({270, 950}, 1, 2);
    LiftFinger(2);
    EXPECT_EQ(clicks["A"], 0);
    LiftFinger(1);
    EXPECT_EQ(clicks["A"], 1);
}

TEST_F(TouchTest, CanvasesOfACameraAndInTheWorldAreTouchedThroughIt) {
    for (const std::string mode : {"Camera", "World"}) {
        root = Build(R"({"position": [50, 9, -3], "rotation": [40, 30, 0], "Camera": {}, "children": [
            {"name": "Canvas", "position": [0, 0, 5], "scale": 0.01, "rect": 400, "CanvasRaycaster": {},
             "Canvas": {"camera": "..", "planeDistance": 12, "mode": ")" +
                     mode + R"("},
             "children": [{"name": "A", "rect": "top-left", "Image": {}, "Button": {}}]}]})");
        clicks.clear();
        CountClicks("Canvas/A");
        // The button sits in the top left corner of the canvas, so this tap has to miss it. Only
        // the tap on the button itself may count.
        TapAt(Middle);
        Tap(root->FindChild("Canvas/A"));
        EXPECT_EQ(clicks["Canvas/A"], 1) << mode;
        // Only in this mode does the canvas fit the screen, which puts the centre of a button of
        // 100 at (50, 960 - 50).
        if (mode == "Camera") {
            EXPECT_THAT(ScreenPointOf(root->FindChild("Canvas/A")), IsAbout(50, 910));
        }
        DestroyNow(root);
    }
}

TEST_F(TouchTest, AGroupKeepsExactlyOneToggleOn) {
    Show(R"({"name": "Tabs", "rect": "fill", "ToggleGroup": {}, "children": [
        {"name": "A", "rect": "top", "Image": {}, "Toggle": {"group": "..", "isOn": true}},
        {"name": "B", "rect": "bottom", "Image": {}, "Toggle": {"group": ".."}}]})");
    std::string changes;
    // Subscribed after the tree was built, so the initial state of A is not logged.
    for (const std::string name : {"A", "B"}) {
        At<Toggle>("Tabs/" + name)->ValueChanged().Subscribe(root, [&, name](bool isOn) {
            changes += name + (isOn ? "+" : "-");
        });
    }
    Tap(root->FindChild("Tabs/B"));
    Tap(root->FindChild("Tabs/B"));
    // A switches off before B reports that it is on. The second tap changes nothing, because the
    // group doesn't let its last active toggle go off.
    EXPECT_EQ(changes, "A-B+");
}

TEST_F(TouchTest, DraggingAListScrollsItInsteadOfClickingAndItSpringsBackWithTimeStopped) {
    Show(R"({"name": "List", "rect": 400, "RectMask": {}, "ScrollView": {"content": "Rows"}, "children": [
        {"name": "Rows", "rect": {"anchor": "fill-top", "size": [0, 1000]}, "Image": {}, "Button": {}}]})");
    CountClicks("List/Rows");
    const Ref<ScrollView> list = At<ScrollView>("List");
    // Coasting and springing back must therefore run on unscaled time.
    Time::SetScale(0);

    PressAt({270, 300});
    // The first 10 units only turn the press into a drag and don't scroll. The next 300 are half
    // of the 1000 - 400 = 600 that can scroll, which gives 0.5.
    DragTo({270, 310});
    DragTo({270, 610}, 10);
    EXPECT_NEAR(list->NormalizedPosition().y, 0.5f, 0.001f);
    LiftFinger();
    RunFor(0.1f);
    // The list starts at 1, its top, and the released swing carries it on towards 0, its end,
    // where it has to settle.
    EXPECT_LT(list->NormalizedPosition().y, 0.4f);
    RunFor(3);
    EXPECT_NEAR(list->NormalizedPosition().y, 0.0f, 0.001f);
    // The rows are a button themselves, so the drag must have taken the press away from it.
    EXPECT_EQ(clicks["List/Rows"], 0);
}

TEST_F(TouchTest, PagesTurnOnASwipeButNotOnANudge) {
    Show(R"({"name": "Book", "rect": 400, "Image": {}, "PageScroller": {"content": "Pages"}, "children": [
        {"name": "Pages", "rect": "fill", "children": [{"rect": 1}, {"name": "Second", "rect": 1}]}]})");
    const auto swipe = [&](float distance, int frames) {
        PressAt(Middle);
        DragTo(Middle + Vector2(distance, 0), frames);
        LiftFinger();
        // Gives the page time to settle before it is read.
        RunFor(1);
        return At<PageScroller>("Book")->CurrentPage();
    };
    // One unit a frame over 60 units is too slow and too short to turn the page, while 25 a frame
    // over 150 is enough. The third swipe finds no page after the second and stays there.
    EXPECT_EQ(swipe(-60, 60), 0);
    EXPECT_EQ(swipe(-150, 6), 1);
    EXPECT_EQ(swipe(-250, 6), 1);
    EXPECT_THAT(LowerLeft("Book/Pages/Second"), IsAbout(70, 280));
}

}  // namespace
}  // namespace switchback
