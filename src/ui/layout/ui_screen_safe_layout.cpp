/*
 * Turns the device's safe area into two vertical shifts in canvas units, one for each edge, and
 * adds them to the rectangle's current placement. Because they are added, a second pass must start
 * from the authored offsets, which OnCreate records before its first update and EditorUpdateRect
 * restores before its own.
 */
#include "ui/layout/ui_screen_safe_layout.h"

#include "engine/device/device.h"
#include "engine/widgets/canvas/canvas.h"
#include "foundation/scene/widget_extenders.h"

namespace switchback {
namespace {

constexpr float Tolerance = 0.001f;
constexpr float CenterTolerance = 0.01f;

/// How far the lower and the upper edge have to move up.
struct EdgeShifts {
    float bottom = 0.0f;
    float top = 0.0f;
};

// On a 1000 by 2000 screen whose safe area starts at 50 and is 1850 high, the bottom shift is 50
// and the top one 50 + 1850 - 2000 = -100. A canvas 1000 high halves them to 25 and -50.
EdgeShifts SafeShifts(const Screen& screen, float canvasHeight) {
    const ScreenArea safe = screen.SafeArea();
    const auto height = static_cast<float>(screen.height);
    EdgeShifts shifts{static_cast<float>(safe.y), static_cast<float>(safe.y + safe.height - screen.height)};
    if (height / static_cast<float>(screen.width) > UIScreenSafeLayout::ReferenceScreenRatio) {
        // Each edge is judged alone: a reported inset is kept, and only a zero one gets the
        // default.
        shifts.bottom = shifts.bottom == 0.0f ? UIScreenSafeLayout::DefaultSafeMargin : shifts.bottom;
        shifts.top = shifts.top == 0.0f ? -UIScreenSafeLayout::DefaultSafeMargin : shifts.top;
    }
    const float unitsPerPixel = canvasHeight / height;
    return std::abs(unitsPerPixel - 1.0f) > Tolerance
               ? EdgeShifts{shifts.bottom * unitsPerPixel, shifts.top * unitsPerPixel}
               : shifts;
}

}  // namespace

void UIScreenSafeLayout::ResetRect() {
    // For given anchors the offsets fix both position and size, so this undoes a move as well as a
    // shrink. It relies on OnCreate having recorded them.
    GetRectTransform().SetOffsets(_startOffsetMin, _startOffsetMax);
}

void UIScreenSafeLayout::EditorUpdateRect() {
    ResetRect();
    UpdateRect();
}

void UIScreenSafeLayout::OnCreate() {
    _startOffsetMin = GetRectTransform().OffsetMin();
    _startOffsetMax = GetRectTransform().OffsetMax();
    // The search starts at the parent, so a canvas on this very object is not taken. The object
    // must have a parent.
    const Ref<Canvas> canvas = GetTransform().Parent()->Owner().FindInParents<Canvas>();
    _rootCanvasRectTransform = CanvasExtender::SafeRootCanvas(*canvas)->GetRectTransform();
    UpdateRect();
}

void UIScreenSafeLayout::UpdateRect() {
    const Screen& screen = CurrentDevice().screen;
    // Both are divisors in SafeShifts; without them the rectangle stays as it is.
    if (screen.width <= 0 || screen.height <= 0) {
        return;
    }
    const auto [bottom, top] = SafeShifts(screen, _rootCanvasRectTransform->Size().y);

    RectTransform& rect = GetRectTransform();
    const float upperAnchor = rect.AnchorMax().y;
    // Anchors apart mean a rectangle stretched vertically, whose edges move separately: shifts of
    // 25 and -50 make it 75 shorter.
    if (std::abs(upperAnchor - rect.AnchorMin().y) > Tolerance) {
        rect.SetOffsets(rect.OffsetMin() + Vector2(0.0f, bottom), rect.OffsetMax() + Vector2(0.0f, top));
    } else if (std::abs(upperAnchor - 0.5f) < CenterTolerance) {
        LogWarning("This element is centered, UIScreenSafeLayout component is useless here and should be removed");
    } else {
        // Anchored at one height, it keeps its size and moves whole, by the shift of the screen
        // half its anchor lies in.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2(0.0f, upperAnchor > 0.5f ? top : bottom));
    }
}

}  // namespace switchback
