/*
 * Puts a fill level on a single image and reads it back from there, so the component keeps no copy
 * of its own.
 */
#include "ui/world/ui_gauge_completion.h"

#include "engine/assets/fields.h"
#include "engine/widgets/graphics/image.h"

namespace switchback {

void UIGaugeCompletion::Fields(FieldVisitor& field) {
    UIWorldSpaceCanvas::Fields(field);
    field("_gauge", _gauge);
}

float UIGaugeCompletion::FillAmount() const {
    return _gauge->FillAmount();
}

void UIGaugeCompletion::RefreshFillAmount(float fill) {
    _gauge->SetFillAmount(fill);
}

}  // namespace switchback
