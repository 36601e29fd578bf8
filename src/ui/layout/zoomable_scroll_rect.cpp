/*
 * Keeps the dragging fingers in order of arrival and passes only the newest one's movement to the
 * base scroll view. Fingers that come or go start, restart or end a pinch, and the late frame
 * turns the pinch or the wheel into a zoom, which is stored as the content's local scale. When a
 * second finger lands, the content's pivot moves between the two, so that scaling is centred
 * there.
 */
#include "ui/layout/zoomable_scroll_rect.h"

#include "engine/assets/fields.h"
#include "engine/input/touch_input.h"

namespace switchback {
namespace {

// One notch multiplies the zoom by 1.1 or, the other way, by 0.9.
constexpr float ZoomPerNotch = 0.1f;
constexpr std::size_t PinchFingers = 2;

}  // namespace

void ZoomableScrollRect::Fields(FieldVisitor& field) {
    ScrollView::Fields(field);
    field("_zoomMin", _zoomMin);
    field("_zoomMax", _zoomMax);
}

void ZoomableScrollRect::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vector2> position = PointInView(event);
    // A finger refused here never enters the list, so its later drag and end events are ignored as
    // well.
    if (!position || !GetContent()) {
        return;
    }
    _fingers.push_back({event, *position});
    // A third finger changes which two are newest, so the pinch starts afresh from their distance.
    // The pivot moves only when the count is exactly two.
    if (_fingers.size() >= PinchFingers) {
        StartPinch();
    }
    if (_fingers.size() == PinchFingers) {
        MovePivotTo((_fingers[0].position + _fingers[1].position) / 2.0f);
    }
    ScrollView::OnBeginDrag(event);
}

void ZoomableScrollRect::OnDrag(const PointerEvent& event) {
    const auto finger = FindFinger(event.pointerId);
    if (finger == _fingers.end()) {
        return;
    }
    *finger = {event, PointInView(event).value_or(finger->position)};
    // An older finger only has its position updated, which the late frame reads for the pinch.
    if (const bool isDriver = &*finger == &_fingers.back(); isDriver) {
        ScrollView::OnDrag(event);
    }
}

void ZoomableScrollRect::OnEndDrag(const PointerEvent& event) {
    const auto finger = FindFinger(event.pointerId);
    if (finger == _fingers.end()) {
        return;
    }
    // Taken before the erase, which invalidates the iterator. Of fingers A, B and C, lifting A
    // gives 2, B gives 1 and C gives 0.
    const auto newerCount = static_cast<std::size_t>(_fingers.end() - finger) - 1;
    _fingers.erase(finger);

    // With two or more left, the pinch restarts only if one of the two newest was lifted. Without
    // that, the distance of the new pair would be compared with that of the old one and the zoom
    // would jump.
    if (_fingers.size() < PinchFingers) {
        EndPinch();
    } else if (newerCount < PinchFingers) {
        StartPinch();
    }
    // The driver was lifted, so the base drag ends and the next newest finger begins one from its
    // latest event.
    if (newerCount == 0) {
        ScrollView::OnEndDrag(event);
        if (!_fingers.empty()) {
            ScrollView::OnBeginDrag(_fingers.back().latest);
        }
    }
}

void ZoomableScrollRect::OnDisable() {
    ScrollView::OnDisable();
    // Events still to come from these fingers then find no entry and are ignored.
    _fingers.clear();
    EndPinch();
}

void ZoomableScrollRect::OnLateFrame() {
    if (!GetContent()) {
        return;
    }
    ScrollView::OnLateFrame();
    // In a frame with wheel movement the wheel wins over a pinch.
    if (const float notches = TouchInput::Get().WheelDelta().y; notches != 0.0f) {
        SetZoom((notches * ZoomPerNotch + 1.0f) * Zoom());
    } else if (_pinchStartDistance > 0.0f) {
        // Measured from the start of the pinch, so errors do not add up: 200 apart at zoom 1.5,
        // then 300 apart, gives 2.25. The test for a positive start also rules out a division by
        // zero.
        SetZoom(PinchDistance() / _pinchStartDistance * _pinchStartZoom);
    }
}

std::vector<ZoomableScrollRect::Finger>::iterator ZoomableScrollRect::FindFinger(int pointerId) {
    return std::find_if(_fingers.begin(), _fingers.end(),
                        [&](const Finger& finger) { return finger.latest.pointerId == pointerId; });
}

void ZoomableScrollRect::SetZoom(float zoom) {
    GetContent()->SetLocalScale(Vector3(Clamp(zoom, _zoomMin, _zoomMax)));
}

// Needs at least two fingers, or the index wraps around. Callers ensure it by starting a pinch
// only with two and ending it below that.
float ZoomableScrollRect::PinchDistance() const {
    return Distance(_fingers.back().position, _fingers[_fingers.size() - PinchFingers].position);
}

void ZoomableScrollRect::StartPinch() {
    _pinchStartDistance = PinchDistance();
    _pinchStartZoom = Zoom();
}

void ZoomableScrollRect::EndPinch() {
    _pinchStartDistance = NoPinch;
    _pinchStartZoom = NoPinch;
}

// Changing the pivot alone would make the content jump, so its position is shifted to match. With
// an extent of 400, a pivot of 0.5 at position 0 and a point at 100, the pivot becomes 0.75 and
// the position 0.25 * 400 = 100.
void ZoomableScrollRect::MovePivotTo(Vector2 pointInView) {
    RectTransform& content = *GetContent();
    const Vector2 extent = content.Size() * Zoom();
    if (extent.x == 0.0f || extent.y == 0.0f) {
        return;
    }
    const Vector2 position(content.LocalPosition());
    const Vector2 oldPivot = content.Pivot();
    const Vector2 share = oldPivot + (pointInView - position) / extent;
    // A point beside the content gets the nearest edge as pivot.
    const Vector2 pivot(Clamp01(share.x), Clamp01(share.y));

    content.SetPivot(pivot);
    // Measured from where the pivot now is: stretched anchors have already carried it part of the way.
    ShiftContent(position + (pivot - oldPivot) * extent - Vector2(content.LocalPosition()));
}

}  // namespace switchback
