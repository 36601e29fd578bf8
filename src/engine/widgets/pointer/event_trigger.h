#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace switchback {

/// Captures the fingers that land on or under its object and raises what they do as events, while it is enabled.
class EventTrigger : public Component, public PressListener, public DragListener {
public:
    Event<const PointerEvent&>& PointerDown() { return _pointerDown; }
    Event<const PointerEvent&>& Dragged() { return _dragged; }
    Event<const PointerEvent&>& PointerUp() { return _pointerUp; }

    /// Ends every subscription.
    void Clear() {
        _pointerDown.Clear();
        _dragged.Clear();
        _pointerUp.Clear();
    }

    void OnPointerDown(const PointerEvent& event) override { _pointerDown.Raise(event); }
    void OnDrag(const PointerEvent& event) override { _dragged.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { _pointerUp.Raise(event); }

private:
    Event<const PointerEvent&> _pointerDown;
    Event<const PointerEvent&> _dragged;
    Event<const PointerEvent&> _pointerUp;
};

}  // namespace switchback
