/*
 * Follows each finger from landing to lifting and tells listening components about it. `Route`
 * keeps one capture per finger, which `Press` creates, `Move` may turn into a drag and `Lift`
 * finishes. The objects to tell are chosen at the press, so a finger that strays from them is
 * still reported there. Reports go through `Send`, which reaches the enabled listeners of one kind
 * on one object.
 */
#include "engine/widgets/pointer/pointer_router.h"

#include "engine/input/touch_input.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/pointer/hit_test.h"

namespace switchback {
namespace {

/// How far a finger may wander and still be tapping, as a share of the screen's shorter side.
constexpr float DragThreshold = 0.01f;

template <class Listener>
bool Listens(const Ref<Component>& component) {
    // Checked again before each call in `Send`, since an earlier handler may have switched the
    // component off or destroyed it.
    return component && component->IsActiveAndEnabled() && component.As<Listener>();
}

template <class Listener>
Ref<SceneObject> NearestListening(const Ref<Graphic>& graphic) {
    if (graphic) {
        for (const Ref<Component>& component : graphic->Owner().FindAllInParents<Component>()) {
            if (Listens<Listener>(component)) {
                return component->Owner();
            }
        }
    }
    return {};
}

// An empty object is passed over, so callers need not check whether anything was captured.
template <class Listener>
void Send(const Ref<SceneObject>& object, void (Listener::*handler)(const PointerEvent&), const PointerEvent& event) {
    if (object) {
        for (const Ref<Component>& component : object->FindAll<Component>()) {
            if (Listens<Listener>(component)) {
                Guarded([&] { (*component.As<Listener>().*handler)(event); });
            }
        }
    }
}

}  // namespace

void PointerRouter::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        Press(touch);
        return;
    }
    const auto found = _captures.find(touch.finger);
    // A finger that landed on no graphic has no capture, so the rest of its touch is ignored.
    if (found == _captures.end() || touch.phase == TouchPhase::Stationary) {
        return;
    }
    Capture& capture = found->second;
    capture.event.position = touch.position;
    capture.event.delta = touch.delta;
    if (touch.IsHeld()) {
        Move(capture);
    } else {
        // The capture leaves the map before any handler runs, yet lives until `Lift` returns. Only
        // a touch that ended normally may click.
        Lift(_captures.extract(found).mapped(), touch.phase == TouchPhase::Ended);
    }
}

void PointerRouter::Press(const Touch& touch) {
    const Ref<Graphic> graphic = GraphicAt(touch.position);
    if (!graphic) {
        return;
    }
    Capture& capture = _captures[touch.finger];
    capture.event = {.pointerId = touch.finger,
                     .position = touch.position,
                     .pressPosition = touch.position,
                     .pressCamera = graphic->Owner().FindInParents<Canvas>()->ViewCamera()};
    // The two kinds are looked up separately, so a press can go to one object while drags go to
    // another further up.
    capture.pressed = NearestListening<PressListener>(graphic);
    capture.dragged = NearestListening<DragListener>(graphic);
    Send(capture.pressed, &PressListener::OnPointerDown, capture.event);
}

void PointerRouter::Move(Capture& capture) {
    const PointerEvent& event = capture.event;
    if (!capture.isDragging) {
        // On a screen of 1080 by 1920 pixels the threshold is 10.8. It is compared with the
        // distance from the landing point, so slow drags count too.
        const float threshold = DragThreshold * std::min(ScreenSize().x, ScreenSize().y);
        // Without a drag listener the finger never starts a drag and may still click, however far
        // it wanders.
        if (!capture.dragged || Distance(event.position, event.pressPosition) < threshold) {
            return;
        }
        capture.isDragging = true;
        Send(capture.dragged, &DragListener::OnBeginDrag, event);
        if (capture.pressed != capture.dragged) {
            // The exchange clears `pressed`, so `Lift` sends that object neither a second
            // `OnPointerUp` nor a click. When one object has both roles it keeps the press.
            Send(std::exchange(capture.pressed, nullptr), &PressListener::OnPointerUp, event);
        }
    }
    Send(capture.dragged, &DragListener::OnDrag, event);
}

void PointerRouter::Lift(const Capture& capture, bool mayClick) {
    // Decided before `OnPointerUp` is sent, since its handlers may change what lies under the
    // finger. The check for an empty `pressed` stops two empty results from matching.
    const bool clicks = mayClick && capture.pressed &&
                        NearestListening<PressListener>(GraphicAt(capture.event.position)) == capture.pressed;
    Send(capture.pressed, &PressListener::OnPointerUp, capture.event);
    if (clicks) {
        Send(capture.pressed, &PressListener::OnPointerClick, capture.event);
    }
    // `OnEndDrag` goes out only if `OnBeginDrag` did, and comes after the release and any click.
    if (capture.isDragging) {
        Send(capture.dragged, &DragListener::OnEndDrag, capture.event);
    }
}

}  // namespace switchback
