/*
 * Hands the mask's padding to field visitors, and repaints only when a new padding differs from
 * the old.
 */
#include "engine/widgets/canvas/rect_mask.h"

#include "engine/assets/fields.h"

namespace switchback {

void RectMask::Fields(FieldVisitor& field) {
    CanvasEffect::Fields(field);
    field("padding", _padding);
}

void RectMask::SetPadding(const Padding& padding) {
    if (std::exchange(_padding, padding) != padding) {
        Repaint();
    }
}

}  // namespace switchback
