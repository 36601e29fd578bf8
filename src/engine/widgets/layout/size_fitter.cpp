/*
 * Sets its object's length to what the content prefers on the axes that are switched on, and
 * leaves the others alone.
 */
#include "engine/widgets/layout/size_fitter.h"

#include "engine/assets/fields.h"

namespace switchback {

void SizeFitter::Fields(FieldVisitor& field) {
    LayoutWidget::Fields(field);
    field("width", _fitsWidth);
    field("height", _fitsHeight);
}

void SizeFitter::Fit(int axis) const {
    if (Fits(axis)) {
        RectTransform& rect = GetRectTransform();
        rect.SetLength(axis, Layout::PreferredSize(rect, axis));
    }
}

}  // namespace switchback
