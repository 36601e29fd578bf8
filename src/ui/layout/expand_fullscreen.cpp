/*
 * Fits a rectangle to the root canvas by measuring, in world space, how far two opposite corners
 * are from the canvas corners and adding those gaps to its offsets.
 */
#include "ui/layout/expand_fullscreen.h"

#include "engine/widgets/canvas/canvas.h"
#include "foundation/scene/widget_extenders.h"

namespace switchback {

void ExpandFullscreen::Expand(RectTransform& rect) {
    constexpr std::size_t LowerLeft = 0;
    constexpr std::size_t UpperRight = 2;
    const Ref<Canvas> root = CanvasExtender::SafeRootCanvas(*rect.Owner().FindInParents<Canvas>());
    const std::array<Vector3, 4> wanted = root->GetRectTransform().WorldCorners();
    const std::array<Vector3, 4> present = rect.WorldCorners();
    const auto gap = [&](std::size_t corner) { return Vector2(rect.VectorToLocal(wanted[corner] - present[corner])); };
    // A lower left corner 30 local units to the right of the canvas edge has a gap of -30, which
    // lowers the minimum offset by 30.
    rect.SetOffsets(rect.OffsetMin() + gap(LowerLeft), rect.OffsetMax() + gap(UpperRight));
}

}  // namespace switchback
