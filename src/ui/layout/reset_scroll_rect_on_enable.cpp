#include "ui/layout/reset_scroll_rect_on_enable.h"

#include "engine/widgets/controls/scroll_view.h"

namespace switchback {

void ResetScrollRectOnEnable::OnCreate() {
    _scrollRect = Owner().Find<ScrollView>();
}

void ResetScrollRectOnEnable::OnEnable() {
    if (_defaultScrollPosition) {
        _scrollRect->SetNormalizedPosition(*_defaultScrollPosition);
    } else {
        StartRoutine(RecordDefaultPosition(), Segment::LateFrame);
    }
}

Routine ResetScrollRectOnEnable::RecordDefaultPosition() {
    co_await NextFrame();
    if (!_defaultScrollPosition) {
        _defaultScrollPosition = _scrollRect->NormalizedPosition();
    }
}

}  // namespace switchback
