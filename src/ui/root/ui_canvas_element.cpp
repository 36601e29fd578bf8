/*
 * Ties a component to the nearest canvas above it: creation subscribes to that canvas's shown and
 * hidden events, and destruction unsubscribes. With no canvas above, the component keeps its own
 * enabled state.
 */
#include "ui/root/ui_canvas_element.h"

#include "engine/scene/application.h"
#include "foundation/scene/i_canvas.h"

namespace switchback {

bool UICanvasElement::IsCanvasShown() const {
    return _canvas && _canvas->IsShown();
}

void UICanvasElement::OnCreate() {
    if (!Application::IsPlaying()) {
        return;
    }
    _canvas = Owner().FindInParents<ICanvas>(Inactive::Include);
    _noParentCanvas = !_canvas;
    if (_noParentCanvas) {
        return;
    }

    _canvas->Shown().Subscribe(this, &UICanvasElement::OnCanvasShown);
    _canvas->Hidden().Subscribe(this, &UICanvasElement::OnCanvasHidden);
    // The events tell only of later changes, so the present state is applied once by hand.
    if (_canvas->IsShown()) {
        OnCanvasShown();
    } else {
        OnCanvasHidden();
    }
}

void UICanvasElement::OnDestroy() {
    if (_canvas) {
        _canvas->Shown().Unsubscribe(this);
        _canvas->Hidden().Unsubscribe(this);
    }
}

}  // namespace switchback
