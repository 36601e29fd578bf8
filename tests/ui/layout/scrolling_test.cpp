/*
 * Tests clamping, resetting and pinch zooming on a scroll view twice as small as its content.
 * Positions are read either as the view's normalized position or as the screen point of a pin on
 * the map, which reveals any jump.
 */
#include "support/screen_test.h"
#include "ui/layout/zoomable_scroll_rect.h"

namespace switchback {
namespace {

constexpr Vector2 Middle{270, 480};

class ScrollingTest : public ScreenTest {
protected:
    /// A 400 x 400 view on content of 800 x 800.
    void ShowView(const std::string& components) {
        Show(R"({"name": "View", "rect": 400, "Image": {}, )" + components + R"(, "children": [
            {"name": "Map", "rect": 800, "children": [{"name": "Pin", "rect": {"at": [100, 0]}}]}]})");
        view = At<ScrollView>("View");
    }

    /// Lands a finger and moves it just far enough to be dragging at `point`.
    static void Grab(Vector2 point, int finger) {
        // Landing 10 pixels below and moving up starts the drag first, so later moves are measured
        // from the wanted point.
        PressAt(point - Vector2(0, 10), finger);
        DragTo(point, 1, finger);
    }

    float Zoom() const { return At<Transform>("View/Map")->LocalScale().x; }

    Ref<ScrollView> view;
};

TEST_F(ScrollingTest, OnlyTheChosenSidesAreClamped) {
    // Top and left.
    ShowView(R"("ScrollView": {"content": "Map", "horizontal": true}, "UIClampScrolling": {"_clamp": 10})");
    Grab(Middle, 0);
    // Pulling right and down would uncover space at the left and top, where the view must hold at
    // 0 and 1.
    DragTo(Middle + Vector2(260, -400), 10);
    EXPECT_THAT(view->NormalizedPosition() * 1000.0f, IsAbout(0, 1000));
    DragTo(Middle + Vector2(-260, 400), 10);
    // The other two sides are free, so the content runs past its ends.
    EXPECT_GT(view->NormalizedPosition().x, 1.05f);
    EXPECT_LT(view->NormalizedPosition().y, -0.05f);
}

TEST_F(ScrollingTest, EveryShowingStartsWhereTheFirstDid) {
    ShowView(R"("ScrollView": {"content": "Map"}, "ResetScrollRectOnEnable": {})");
    Step();
    // The content starts centred, at 0.5, and that must return in place of this 0.
    view->SetNormalizedPosition({0.5f, 0.0f});
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 0.5f);
}

TEST_F(ScrollingTest, APinchZoomsAboutThePointBetweenTheFingers) {
    ShowView(R"("ZoomableScrollRect": {"content": "Map", "horizontal": true, "_zoomMax": 3})");
    const Ref<SceneObject> pin = root->FindChild("View/Map/Pin");
    Grab({330, 480}, 1);
    Grab({410, 480}, 2);
    // The fingers go from 80 to 160 apart, so the zoom is 2. The pin lies under their first
    // midpoint, 370, and stays there although the midpoint moves to 330.
    DragTo({250, 480}, 4, 1);
    EXPECT_FLOAT_EQ(Zoom(), 2);
    EXPECT_THAT(ScreenPointOf(pin), IsAbout(370, 480));

    // A distance of 330 would give a zoom above 4, which the maximum cuts to 3.
    DragTo({80, 480}, 4, 1);
    EXPECT_FLOAT_EQ(Zoom(), 3);
}

TEST_F(ScrollingTest, FingersComeAndGoWithoutAJumpAndTheLastOneStillScrolls) {
    ShowView(R"("ZoomableScrollRect": {"content": "Map", "horizontal": true})");
    const Ref<SceneObject> pin = root->FindChild("View/Map/Pin");
    Grab({220, 480}, 1);
    Grab({320, 480}, 2);
    DragTo({120, 480}, 2, 1);
    // A third finger changes which touches are down, but the zoom of 2 must not react to it.
    Grab({320, 500}, 3);
    EXPECT_FLOAT_EQ(Zoom(), 2);
    LiftFinger(3);
    LiftFinger(2);

    const Vector2 before = ScreenPointOf(pin);
    // One finger is left, and its 30 pixels must move the pin by exactly 30, whatever the zoom.
    DragTo({150, 480}, 1, 1);
    EXPECT_FLOAT_EQ(Zoom(), 2);
    EXPECT_THAT(ScreenPointOf(pin) - before, IsAbout(30, 0));

    // The wheel works while that finger is still down, and two notches back take the zoom from 2
    // to 1.6.
    TouchInput::Get().TurnWheel({0, -2});
    Step();
    EXPECT_FLOAT_EQ(Zoom(), 1.6f);
}

}  // namespace
}  // namespace switchback
