/*
 * Checks how layouts adapt to the screen and to their content: safe areas, layouts that run once
 * and then freeze, a height that follows a target, and a mask for 3D models. Most tests build a
 * small tree, change a size or an active flag, and step a few frames before measuring, because the
 * components do their work during frames.
 */
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/widgets/layout/layout_element.h"
#include "engine/widgets/layout/layout_group.h"
#include "support/screen_test.h"
#include "ui/layout/layout_element_size_fitter.h"
#include "ui/layout/ui_layout_updater.h"

namespace switchback {
namespace {

using ScreenFitTest = ScreenTest;

TEST_F(ScreenFitTest, TheInterfaceKeepsClearOfNotchesOnEveryShapeOfScreen) {
    const struct {
        Screen screen;
        // The reference is 1080 x 1920. Narrower shapes fit the width, so 540 x 1260 doubles to
        // 1080 x 2520. Wider ones fit the height, so 768 x 1024 grows by 1.875 to 1440 x 1920.
        Vector2 canvasSize;
        // On the two tall screens an edge that reports no inset still keeps 80 pixels, while a
        // reported one, such as the 45 at the top, is used as it is.
        float bottom;  ///< Pixels kept free.
        float top;
    } cases[] = {
        {{540, 960}, {1080, 1920}, 0, 0},
        {{540, 1260, 60, {.top = 45}}, {1080, 2520}, 80, 45},
        {{1080, 2340}, {1080, 2340}, 80, 80},
        {{768, 1024, 60, {.bottom = 20}}, {1440, 1920}, 20, 0},
    };
    for (const auto& [screen, canvasSize, bottom, top] : cases) {
        SCOPED_TRACE(screen.height);
        CurrentDevice().screen = screen;
        root = Build(R"({"rect": "fill", "Canvas": {}, "CanvasScaler": {}, "UICanvasScalerFix": {}, "children": [
            {"name": "Top", "rect": "top", "UIScreenSafeLayout": {}},
            {"name": "Bottom", "rect": "bottom", "UIScreenSafeLayout": {}},
            {"name": "Safe", "rect": "fill", "UIScreenSafeLayout": {}, "children": [
                {"name": "Backdrop", "rect": "left", "ExpandFullscreen": {}}]}]})");
        const auto height = static_cast<float>(screen.height);

        EXPECT_THAT(SizeOf("."), IsAbout(canvasSize.x, canvasSize.y));
        // Corners run from the lower left clockwise, so 1 is the upper left and 2 the upper right.
        EXPECT_NEAR(At<RectTransform>("Top")->WorldCorners()[1].y, height - top, 0.1f);
        EXPECT_NEAR(LowerLeft("Bottom").y, bottom, 0.1f);
        EXPECT_THAT(LowerLeft("Safe"), IsAbout(0, bottom));
        EXPECT_THAT(At<RectTransform>("Safe")->WorldCorners()[2], IsAbout(screen.width, height - top));
        // The backdrop's parent is inset, yet the backdrop must reach the real screen edges.
        EXPECT_THAT(LowerLeft("Safe/Backdrop"), IsAbout(0, 0));
        EXPECT_THAT(SizeOf("Safe/Backdrop"), IsAbout(canvasSize.x, canvasSize.y));
    }
}

TEST_F(ScreenFitTest, ACentredElementOnlyWarns) {
    // Makes the screen tall enough to matter. The element must still stay in place, since a
    // centred one has no edge to move away from.
    CurrentDevice().screen.height = 1300;
    Show(R"({"name": "A", "rect": 100, "UIScreenSafeLayout": {}})");
    EXPECT_THAT(At<RectTransform>("A")->AnchoredPosition(), IsAbout(0, 0));
    EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("This element is centered")));
}

TEST_F(ScreenFitTest, TheLayoutRunsAgainAtEachActivationAndIsFrozenInBetween) {
    Show(R"({"name": "List", "rect": 100, "LayoutGroup": {}, "SizeFitter": {"height": true},
        "UILayoutUpdater": {"_updateOnceWhenActivated": true}, "children": [{"name": "Row", "rect": 30}]})");
    Step();
    At<RectTransform>("List/Row")->SetSizeDelta({30, 70});
    // The row has grown to 70, but the list keeps its 30 because the layout is switched off after
    // its first run.
    Step(3);
    EXPECT_EQ(SizeOf("List").y, 30);

    root->SetActive(false);
    root->SetActive(true);
    Step(2);
    EXPECT_EQ(SizeOf("List").y, 70);
    EXPECT_FALSE(At<LayoutGroup>("List")->Enabled());
}

TEST_F(ScreenFitTest, ALayoutOnRequestRunsOnlyWhileItsUpdaterIsEnabled) {
    Show(R"({"name": "List", "rect": 100, "LayoutGroup": {}, "SizeFitter": {"height": true}, "UILayoutUpdater": {},
        "children": [{"name": "Row", "rect": 30}]})");
    // With no automatic run requested, the list keeps its authored 100 although the row would make
    // it 30.
    EXPECT_EQ(SizeOf("List").y, 100);

    At<UILayoutUpdater>("List")->SetEnabled(true);
    Step(2);
    EXPECT_EQ(SizeOf("List").y, 30);
    // The updater switches itself off after running, so enabling it again is how another run is
    // requested.
    EXPECT_FALSE(At<UILayoutUpdater>("List")->Enabled());
    EXPECT_FALSE(At<LayoutGroup>("List")->Enabled());
}

TEST_F(ScreenFitTest, APreferredHeightFollowsItsTargetUpToTheAuthoredOneAndTellsAFrameLater) {
    Show(
        R"({"name": "View", "rect": 100, "LayoutElement": {"height": 300}, "LayoutElementSizeFitter": {"Target": "Rows"},
        "children": [{"name": "Rows", "rect": 500}]})");
    int changes = 0;
    At<LayoutElementSizeFitter>("View")->OnLayoutElementChanged.Subscribe(root, [&] { ++changes; });
    // The rows are 500 high, but the authored 300 is the upper limit. At 120 the target is below
    // it and is followed exactly.
    EXPECT_EQ(At<LayoutElement>("View")->PreferredHeight(), 300);

    At<RectTransform>("View/Rows")->SetSizeDelta({100, 120});
    Step();
    EXPECT_EQ(At<LayoutElement>("View")->PreferredHeight(), 120);
    // The new height is in place before subscribers hear of it. The later count of 1 also shows
    // that a single change is told once.
    EXPECT_EQ(changes, 0);
    Step(3);
    EXPECT_EQ(changes, 1);
}

TEST_F(ScreenFitTest, AModelAddedUnderAMaskShowsOnlyInsideIt) {
    root = Build(R"({"Camera": {"backgroundColor": "#0000ff"}, "children": [
        {"name": "Canvas", "rect": "fill", "Canvas": {"mode": "Camera", "camera": "..", "planeDistance": 12}, "children": [
            {"name": "Mask", "rect": 100, "Image": {},
             "UIMask3D": {"_maskShader": "shaders/stencil_mask", "_maskedShader": "shaders/stencil_masked", "_stencilId": 3}}]}]})");
    Step();
    // The mask's own image must leave the background colour untouched.
    EXPECT_EQ(CaptureScreen()->Pixel(270, 480), Colors::Blue);

    // The cube is 300 wide and would cover x from 120 to 420, but the mask spans only 220 to 320.
    // So 310 shows the model and 330 does not. It is added late on purpose, as the mask has to
    // pick up new children.
    Build(R"({"scale": [300, 300, 10], "MeshRenderer": {"mesh": "primitive:cube"}})",
          {.parent = At<Transform>("Canvas/Mask")});
    Step();
    const std::shared_ptr<Texture> picture = CaptureScreen();
    EXPECT_NE(picture->Pixel(310, 480), Colors::Blue);
    EXPECT_EQ(picture->Pixel(330, 480), Colors::Blue);
}

}  // namespace
}  // namespace switchback
