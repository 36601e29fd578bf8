/*
 * Builds widget trees from JSON and compares the resulting rectangles with positions worked out by
 * hand. The screen is 540 by 960 with y growing upwards from the bottom left corner. The first
 * tests cover how a rectangle is described and how it follows the screen or a new parent. The
 * later ones cover groups and fitters, where sizes depend on text, on active children and on spare
 * room.
 */
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/text/text_label.h"
#include "support/widget_test.h"

namespace switchback {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, ContentFormsPlaceTheRectangle) {
    // Margins are given as left, bottom, right, top, so 10 and 30 leave 540 - 40 = 500 of the
    // width. With "fill-top" the margin acts only along the stretched axis: the width shrinks to
    // 480 while the top stays at 960. Four anchor numbers are fractions of the parent, and a pivot
    // of 0.5 at the bottom edge puts half of the 50 below the screen.
    const struct {
        std::string rect;
        Rect expected;
    } cases[] = {
        {R"("fill")", {0, 0, 540, 960}},
        {R"([200, 100])", {170, 430, 200, 100}},
        {R"({"anchor": "top-left", "at": [40, -40], "size": [300, 120]})", {40, 800, 300, 120}},
        {R"({"anchor": "fill", "margin": [10, 20, 30, 40]})", {10, 20, 500, 900}},
        {R"({"anchor": "fill-top", "size": [0, 200], "margin": 30})", {30, 760, 480, 200}},
        {R"({"anchor": [0.5, 0, 1, 0.25]})", {270, 0, 270, 240}},
        {R"({"anchor": "bottom", "pivot": 0.5, "size": 50})", {245, -25, 50, 50}},
    };
    for (const auto& [rect, expected] : cases) {
        SCOPED_TRACE(rect);
        Show(R"({"name": "A", "rect": )" + rect + "}");
        EXPECT_THAT(LowerLeft("A"), IsAbout(expected.x, expected.y));
        EXPECT_THAT(SizeOf("A"), IsAbout(expected.width, expected.height));
    }
}

TEST_F(LayoutTest, BrokenContentIsRefused) {
    // An unknown anchor word, a misspelt key and an image without a rectangle must each fail, not
    // fall back to a default.
    for (const char* json : {R"({"rect": "middle"})", R"({"rect": {"sise": 3}})", R"({"Image": {}})"}) {
        EXPECT_THROW(Build(json), Error) << json;
    }
}

TEST_F(LayoutTest, RectanglesFollowTheScreenThroughTheScalerAlsoWhileInactive) {
    root = Build(R"({"rect": "fill", "Canvas": {}, "CanvasScaler": {}, "children": [
        {"name": "A", "active": false, "rect": "fill", "children": [
            {"name": "B", "rect": {"anchor": "top-right", "size": 200}}]}]})");
    // On this screen the scaler halves the units, so 200 units take 100 pixels and 540 - 100 =
    // 440. At a width of 1080 the scale is 1, and the same widget starts at 1080 - 200 = 880.
    EXPECT_THAT(LowerLeft("A/B"), IsAbout(440, 860));

    CurrentDevice().screen.width = 1080;
    CurrentDevice().screen.height = 2400;
    Step();
    EXPECT_THAT(SizeOf("A"), IsAbout(1080, 2400));
    EXPECT_THAT(LowerLeft("A/B"), IsAbout(880, 2200));
}

TEST_F(LayoutTest, AWorldPositionSurvivesCopyingAndReparenting) {
    Show(
        R"({"name": "A", "rect": {"anchor": "top-right", "size": 100}}, {"name": "Box", "rect": {"anchor": "left", "size": 80}})");
    const Ref<RectTransform> copy =
        MakeCopy(At<RectTransform>("A"), {.parent = root->GetTransform(), .position = Vector3(300, 200, 0)});
    // The anchor is the top right corner at (540, 960), and 300 - 540 = -240 and 200 - 960 = -760.
    EXPECT_THAT(copy->AnchoredPosition(), IsAbout(-240, -760));

    copy->SetParent(At<Transform>("Box"));
    // Lets a layout pass run, which must not move the copy away from the position it kept when its
    // parent changed.
    Step();
    EXPECT_THAT(copy->Position(), IsAbout(300, 200));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsTextAndSkipsInactiveChildren) {
    Show(R"({"name": "List", "rect": {"anchor": "top", "size": 300}, "SizeFitter": {"height": true},
        "LayoutGroup": {"padding": 10, "spacing": 5, "childWidth": "Fill"}, "children": [
            {"name": "Text", "rect": 0, "TextLabel": {"text": "one", "fontSize": 40}, "SizeFitter": {"height": true}},
            {"name": "Row", "rect": 30}]})");
    const float line = SizeOf("List/Text").y;
    // The height is the text line plus the row of 30, one spacing of 5 and twice the padding of
    // 10.
    EXPECT_THAT(SizeOf("List"), IsAbout(300, line + 55));
    EXPECT_THAT(LowerLeft("List/Row"), IsAbout(130, 960 - line - 45));

    At<TextLabel>("List/Text")->SetText("seven eleven thirteen");
    root->FindChild("List/Row")->SetActive(false);
    Step();
    // The longer text wraps to two lines in the 280 left between the paddings. The inactive row
    // gives up its spacing as well as its height, which leaves only the padding of 20.
    EXPECT_THAT(SizeOf("List"), IsAbout(300, 2 * line + 20));
}

TEST_F(LayoutTest, RowsShareSpareRoomAndGridsFillRowByRow) {
    Show(
        R"({"name": "Row", "rect": {"anchor": "fill-bottom", "size": [0, 100]}, "LayoutGroup": {"direction": "Row", "spacing": 20},
             "children": [{"name": "A", "rect": 40}, {"name": "B", "rect": 60, "LayoutElement": {"flexibility": 1}}]},
            {"name": "Grid", "rect": "fill", "LayoutGroup": {"columns": 2, "childWidth": "Fill", "align": [0, 1]},
             "children": [{"rect": 50}, {"name": "B", "rect": 50}, {"name": "C", "rect": 50}]})");
    EXPECT_THAT(LowerLeft("Row/B"), IsAbout(60, 20));
    // B takes what A and the spacing leave over: 540 - 40 - 20 = 480. Its height stays 60, centred
    // in the row's 100, hence the 20 below it.
    EXPECT_THAT(SizeOf("Row/B"), IsAbout(480, 60));
    EXPECT_THAT(LowerLeft("Grid/B"), IsAbout(270, 910));
    // Two columns share the width at 270 each, so the third child wraps to a second row, 50 below
    // the first.
    EXPECT_THAT(LowerLeft("Grid/C"), IsAbout(0, 860));
}

}  // namespace
}  // namespace switchback
