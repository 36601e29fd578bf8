#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace switchback {

class Camera;

/// What one finger is doing to a widget. Positions are screen pixels, origin bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  ///< Movement since the previous frame.
    Vector2 pressPosition;
    Ref<Camera> pressCamera;  ///< For `ScreenToLocal`; empty on an overlay canvas.
};

// A touch lands on the topmost graphic that catches it. From there up, the first object with an enabled listener of
// each kind captures the finger until it lifts, and all such listeners on that object hear of it.

class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The finger lifted, or another object began to drag with it.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the finger lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressListener() = default;
};

class DragListener {
public:
    /// The finger has moved far enough from where it landed; `OnDrag` follows at once.
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragListener() = default;
};

}  // namespace switchback
