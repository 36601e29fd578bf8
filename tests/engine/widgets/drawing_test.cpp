/*
 * Renders small widget trees and compares single pixels, or the version of the generated mesh,
 * with what the tree should look like. The screen is 540 by 960, so a widget 100 wide without an
 * anchor covers x from 220 to 320 and y from 430 to 530. Later siblings are painted over earlier
 * ones. Each pixel read captures the screen anew, so changes can be checked right after they are
 * made.
 */
#include "engine/render/canvas_draw.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text_label.h"
#include "engine/widgets/widget_system.h"
#include "support/pixels.h"
#include "support/widget_test.h"

namespace switchback {
namespace {

// Ends in a comma because the tests put it in front of another object in the same list. Being
// first, it is painted beneath what follows.
constexpr const char* Backdrop = R"({"rect": "fill", "Image": {"color": "#000000"}}, )";

class DrawingTest : public WidgetTest {
protected:
    // Keeps the number sign and six colour digits and drops the alpha.
    static std::string PixelAt(int x, int y) { return FormatHexColor(CaptureScreen()->Pixel(x, y)).substr(0, 7); }
};

TEST_F(DrawingTest, CanvasesSortByOrderAndADisabledOneHides) {
    Show(R"({"name": "Red", "rect": 100, "Image": {"color": "#ff0000"}, "Canvas": {}},
            {"name": "Green", "rect": 100, "Image": {"color": "#00ff00"}})");
    // A nested canvas alone doesn't change the order, so Green, the later sibling, still wins
    // until Red overrides its sorting.
    EXPECT_EQ(PixelAt(270, 480), "#00FF00");
    At<Canvas>("Red")->SetOverridesSorting(true);
    At<Canvas>("Red")->SetSortingOrder(1);
    EXPECT_EQ(PixelAt(270, 480), "#FF0000");
    At<Canvas>("Red")->SetEnabled(false);
    EXPECT_EQ(PixelAt(270, 480), "#00FF00");
}

TEST_F(DrawingTest, AMaskClipsAndAFillUncoversClockwise) {
    Show(std::string(Backdrop) + R"({"name": "Mask", "rect": 100, "RectMask": {}, "children": [
        {"name": "Dial", "rect": 300, "Image": {"fill": "Clockwise", "fillAmount": 0.25}}]})");
    // A quarter fill covers only the part of the dial above and right of the centre at (270, 480).
    // The next point lies in that part too, but beyond the mask's edge at x = 320.
    EXPECT_EQ(PixelAt(315, 525), "#FFFFFF");
    EXPECT_EQ(PixelAt(325, 525), "#000000");
    EXPECT_EQ(PixelAt(315, 440), "#000000");
    At<Image>("Mask/Dial")->SetFillAmount(0.5f);
    EXPECT_EQ(PixelAt(315, 440), "#FFFFFF");
    EXPECT_EQ(PixelAt(230, 440), "#000000");
}

TEST_F(DrawingTest, ThePictureKeepsUpWithEveryKindOfChange) {
    Show(
        std::string(Backdrop) +
        R"({"name": "Group", "rect": "fill", "CanvasGroup": {}, "children": [{"name": "A", "rect": 100, "Image": {}}]})");
    const Ref<RectTransform> group = At<RectTransform>("Group");
    const Ref<RectTransform> square = At<RectTransform>("Group/A");
    // The changes build on each other and must alternate between hiding and showing the point at x
    // = 300. For example, a size of 10 covers only 265 to 275, and the scale of 10 then widens it
    // to 220 to 320 again. Moving the group to index 0 puts it behind the backdrop, and moving the
    // square to the root brings it back in front.
    const std::function<void()> flips[] = {
        [&] {
            group->SetAnchoredPosition({200, 0});
        },
        [&] {
            group->SetAnchoredPosition({0, 0});
        },
        [&] {
            square->SetSizeDelta({10, 10});
        },
        [&] { square->SetLocalScale(Vector3(10)); },
        [&] { At<CanvasGroup>("Group")->SetAlpha(0); },
        [&] { At<CanvasGroup>("Group")->SetAlpha(1); },
        [&] { group->SetSiblingIndex(0); },
        [&] { square->SetParent(root->GetTransform()); },
        [&] { DestroyNow(square->Owner()); },
    };
    bool isWhite = PixelAt(300, 480) == "#FFFFFF";
    for (const auto& flip : flips) {
        flip();
        isWhite = !isWhite;
        // The reference points into the array, so the subtraction gives the index of the change
        // that failed.
        EXPECT_EQ(PixelAt(300, 480), isWhite ? "#FFFFFF" : "#000000") << "change " << &flip - flips;
    }
}

TEST_F(DrawingTest, NothingIsPaintedAgainWhileNothingChanges) {
    Show(R"({"name": "Text", "rect": 300, "TextLabel": {"text": "12"}})");
    // Collecting the canvases is itself part of the check, since doing it twice must not produce a
    // new version.
    const auto meshVersion = [] {
        std::vector<CanvasDraw> draws;
        PerEngine<WidgetSystem>().CollectCanvases(draws);
        return draws.at(0).mesh->Version();
    };
    const std::uint32_t first = meshVersion();
    At<TextLabel>("Text")->SetText("12");
    Step(3);
    EXPECT_EQ(meshVersion(), first);
    At<TextLabel>("Text")->SetText("13");
    EXPECT_NE(meshVersion(), first);
}

TEST_F(DrawingTest, TextHasSharpEdgesAtAnyScreenSize) {
    Build(
        std::string(R"({"rect": "fill", "Canvas": {}, "CanvasScaler": {"referenceSize": [100, 100]}, "children": [)") +
        Backdrop + R"({"rect": 90, "TextLabel": {"text": "I", "fontSize": 20}}]})");
    for (const int size : {200, 1100}) {
        CurrentDevice().screen.width = size;
        CurrentDevice().screen.height = size;
        const std::shared_ptr<Texture> picture = CaptureScreen();
        int white = 0;
        int grey = 0;
        for (int x = 0; x < size; ++x) {
            const float value = picture->Pixel(x, size / 2).r;
            white += value > 0.95f ? 1 : 0;
            grey += value > 0.05f && value <= 0.95f ? 1 : 0;
        }
        // The row crosses the stem of the letter, which must grow with the screen: more than 2
        // white pixels at 200 and more than 13 at 1100. The grey edge pixels have the same limit
        // at both sizes, so stretched, blurry glyphs would fail.
        EXPECT_GT(white, size / 80);
        EXPECT_LE(grey, 4);
    }
}

}  // namespace
}  // namespace switchback
