/*
 * Listens to the scroll view from enable to disable and, on each change, pins an axis that has
 * reached a chosen end while still moving outward.
 */
#include "ui/layout/ui_clamp_scrolling.h"

#include "engine/assets/fields.h"
#include "engine/widgets/controls/scroll_view.h"

namespace switchback {

void UIClampScrolling::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_clamp", _clamp);
}

void UIClampScrolling::OnEnable() {
    _scrollRect = Owner().Find<ScrollView>();
    // With no scroll view, or a disabled one, there is nothing to listen to, so the component
    // switches itself off.
    if (_scrollRect && _scrollRect->Enabled()) {
        _scrollRect->ValueChanged().Subscribe(this, &UIClampScrolling::OnScrolled);
    } else {
        SetEnabled(false);
    }
}

void UIClampScrolling::OnDisable() {
    // Null when OnEnable found no scroll view.
    if (_scrollRect) {
        _scrollRect->ValueChanged().Unsubscribe(this);
    }
}

void UIClampScrolling::OnScrolled() {
    if (_scrollRect->ScrollsVertically()) {
        ClampAxis(1, Side::Bottom, Side::Top);
    }
    if (_scrollRect->ScrollsHorizontally()) {
        ClampAxis(0, Side::Left, Side::Right);
    }
}

void UIClampScrolling::ClampAxis(int axis, Side lowSide, Side highSide) {
    // The content moves against the position: down, or to the left, to show its top or right end.
    const float speed = _scrollRect->Velocity()[axis];
    const float position = _scrollRect->NormalizedPosition()[axis];
    // The sign of the speed leaves a returning view alone. At position 1.04 with the high side
    // chosen, a speed of -200 snaps it to 1, while a speed of 50 is already bringing it back and
    // changes nothing.
    if (speed < 0.0f && position >= 1.0f && Clamps(highSide)) {
        _scrollRect->SetNormalizedPosition(axis, 1.0f);
    } else if (speed > 0.0f && position <= 0.0f && Clamps(lowSide)) {
        _scrollRect->SetNormalizedPosition(axis, 0.0f);
    }
}

}  // namespace switchback
