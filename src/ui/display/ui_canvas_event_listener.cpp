#include "ui/display/ui_canvas_event_listener.h"

#include "engine/assets/fields.h"

namespace switchback {

void UICanvasEventListener::Fields(FieldVisitor& field) {
    UICanvasElement::Fields(field);
    field("_onCanvasShown", _onCanvasShown);
    field("_onCanvasHidden", _onCanvasHidden);
}

void UICanvasEventListener::AddOnCanvasShownListener(const Ref<const Object>& owner,
                                                     const std::function<void()>& action) {
    _onCanvasShown.Subscribe(owner, action);
    if (IsCanvasShown()) {
        action();
    }
}

void UICanvasEventListener::AddOnCanvasHiddenListener(const Ref<const Object>& owner,
                                                      const std::function<void()>& action) {
    _onCanvasHidden.Subscribe(owner, action);
    // Before its creation it has not looked for a screen yet, and the creation step raises the event itself.
    if (IsCreated() && !NoParentCanvas() && !IsCanvasShown()) {
        action();
    }
}

}  // namespace switchback
