/*
 * Records the scroll position once, in the first late frame, and restores it on later enables.
 */
#include "ui/layout/reset_scroll_rect_on_enable.h"

#include "engine/widgets/controls/scroll_view.h"

namespace switchback {

void ResetScrollRectOnEnable::OnCreate() {
    _scrollRect = Owner().Find<ScrollView>();
}

void ResetScrollRectOnEnable::OnEnable() {
    // Still empty on the first enable, which therefore leaves the view as it is.
    if (_defaultScrollPosition) {
        _scrollRect->SetNormalizedPosition(*_defaultScrollPosition);
    }
}

void ResetScrollRectOnEnable::OnLateFrame() {
    // Later scrolling never replaces the recorded value.
    if (!_defaultScrollPosition) {
        _defaultScrollPosition = _scrollRect->NormalizedPosition();
    }
}

}  // namespace switchback
