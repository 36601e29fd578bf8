/*
 * Exposes the element's wishes as fields and requests a new layout when code changes the preferred
 * height.
 */
#include "engine/widgets/layout/layout_element.h"

#include "engine/assets/fields.h"

namespace switchback {

void LayoutElement::Fields(FieldVisitor& field) {
    LayoutWidget::Fields(field);
    field("width", _preferred.x);
    field("height", _preferred.y);
    field("flexibility", _flexibility);
    field("ignored", _ignored);
}

void LayoutElement::SetPreferredHeight(float height) {
    _preferred.y = height;
    // This also notes the unbroken chain of groups above the object, whose tracks depend on the
    // height.
    Layout::Invalidate(Owner());
}

}  // namespace switchback
