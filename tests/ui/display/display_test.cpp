/*
 * Tests small display components on a bare screen that can be switched on and off, without the
 * rest of the game. They cover a counting number, listeners to the screen, a pooled icon and a
 * camera confined to a widget's rectangle.
 */
#include "engine/render/camera.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text_label.h"
#include "foundation/pooling/pool.h"
#include "support/screen_test.h"
#include "ui/display/number_transition.h"
#include "ui/display/ui_canvas_event_listener.h"
#include "ui/display/ui_poolable_image.h"

namespace switchback {
namespace {

using DisplayTest = ScreenTest;

TEST_F(DisplayTest, ANumberCountsOnFromWhatItShows) {
    CurrentDevice().locale = {.decimalSeparator = ",", .groupSeparator = "."};
    // The curve stays at 0.5 from 0.5 to 0.6, so the check at 0.55 does not hang on exact frame
    // times. From 2000 to 10000 half the way is 6000; "soon" is no number and counts as 0, which
    // gives 5000.
    const std::pair<std::string, std::string> startAndHalfway[] = {{"2.000", "6.000"}, {"soon", "5.000"}};
    for (const auto& [start, halfway] : startAndHalfway) {
        Show(
            R"({"name": "N", "rect": 100, "NumberTransition": {"Speed": [[0, 0], [0.5, 0.5], [0.6, 0.5], [1, 1]]}, "TextLabel": {"text": ")" +
            start + R"("}})");
        At<NumberTransition>("N")->Change(10000);
        RunFor(0.55f);
        EXPECT_EQ(At<TextLabel>("N")->Text(), halfway);

        At<NumberTransition>("N")->Change(0);
        // A new target must not make the number jump; it goes on from the value on display.
        EXPECT_EQ(At<TextLabel>("N")->Text(), halfway);
        RunFor(1.1f);
        EXPECT_EQ(At<TextLabel>("N")->Text(), "0");
    }
}

TEST_F(DisplayTest, AScreenListenerHearsThePresentStateAndEveryLaterOne) {
    Show(R"({"name": "L", "UICanvasEventListener": {}})");
    std::string heard;
    const Ref<UICanvasEventListener> loose = Make<UICanvasEventListener>();
    for (const Ref<UICanvasEventListener>& listener : {At<UICanvasEventListener>("L"), loose}) {
        listener->AddOnCanvasShownListener(root, [&] { heard += "+"; });
        listener->AddOnCanvasHiddenListener(root, [&] { heard += "-"; });
    }
    SetScreenShown(false);
    SetScreenShown(true);
    // Both listeners write to one string. Three marks in all mean one for the present state and
    // one for each switch, not two.
    EXPECT_EQ(heard, "+-+");
    DestroyNow(root);
}

TEST_F(DisplayTest, AFadedIconComesOutOfThePoolOpaque) {
    const Ref<UIPoolableImage> original =
        Content::LoadTemplate("templates/ui/display/flying_icon")->Find<UIPoolableImage>();
    const Ref<UIPoolableImage> icon = original->Spawn().As<UIPoolableImage>();
    icon->Image()->SetColor(Colors::Clear);
    icon->Unspawn();
    // Getting the same object back proves that it was reused, without which the color check would
    // pass for any new copy.
    EXPECT_EQ(original->Spawn(), icon);
    EXPECT_EQ(icon->Image()->GetColor(), Colors::White);
}

TEST_F(DisplayTest, ACameraDrawsIntoItsRectangleWhileItsScreenIsShown) {
    // The size follows the width in these cases: 3 * 1440 / 1080 = 4, while the taller 2400 screen
    // keeps 3.
    const std::pair<Screen, float> screenAndSize[] = {{{1080, 1920}, 3.0f}, {{1080, 2400}, 3.0f}, {{1440, 2560}, 4.0f}};
    for (const auto& [screen, size] : screenAndSize) {
        CurrentDevice().screen = screen;
        Show(
            R"({"name": "V", "rect": {"anchor": [0.25, 0.5, 0.75, 1]}, "Camera": {"orthographicSize": 3}, "UICameraViewport": {"_camera": "."}})");
        const Ref<Camera> camera = At<Camera>("V");
        // The anchors are two corners, but the viewport is a corner and a size: 0.75 - 0.25 and 1
        // - 0.5 both give 0.5.
        EXPECT_EQ(camera->Viewport(), (Rect{0.25f, 0.5f, 0.5f, 0.5f}));
        EXPECT_NEAR(camera->OrthographicSize(), size, 0.001f);
        SetScreenShown(false);
        EXPECT_FALSE(camera->Enabled());
    }
}

}  // namespace
}  // namespace switchback
