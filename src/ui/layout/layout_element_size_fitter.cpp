/*
 * Each frame passes the target's height, capped, to the layout element beside it, and announces a
 * change on the following frame.
 */
#include "ui/layout/layout_element_size_fitter.h"

#include "engine/assets/fields.h"
#include "engine/widgets/layout/layout_element.h"

namespace switchback {
namespace {

// Keeps rounding noise from counting as a change and raising the event again and again.
constexpr float SmallestChange = 0.001f;

}  // namespace

void LayoutElementSizeFitter::Fields(FieldVisitor& field) {
    UICanvasElement::Fields(field);
    field("Target", Target);
    field("OnLayoutElementChanged", OnLayoutElementChanged);
}

void LayoutElementSizeFitter::OnCreate() {
    UICanvasElement::OnCreate();
    _layoutElement = Owner().Find<LayoutElement>();
    // The authored value becomes the cap, so it has to be read before OnFrame first overwrites it.
    _maxHeight = _layoutElement->PreferredHeight();
}

void LayoutElementSizeFitter::OnFrame() {
    if (std::exchange(_layoutElementChanged, false)) {
        OnLayoutElementChanged.Raise();
    }
    // With a cap of 300, a target 450 high gives 300 and one 120 high gives 120.
    const float height = std::min(Target->SizeDelta().y, _maxHeight);
    if (std::abs(height - _layoutElement->PreferredHeight()) >= SmallestChange) {
        _layoutElement->SetPreferredHeight(height);
        _layoutElementChanged = true;
    }
}

}  // namespace switchback
