/*
 * Moves the content's anchored position, following a finger during a drag and coasting otherwise.
 * OnBeginDrag records where the finger and the content were, and OnDrag places the content from
 * that start. Once a frame OnLateFrame either measures the velocity of the held content or lets
 * Coast spend it, then reports any movement since _previousPosition. Dragging and coasting both
 * find the content's ends through Overshoot.
 */
#include "engine/widgets/controls/scroll_view.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/layout/layout.h"

namespace switchback {
namespace {

// Half a second leaves the square root of this, about 0.35 of the speed.
constexpr float SpeedLeftAfterOneSecond = 0.12f;
constexpr float RestSpeed = 2.0f;
constexpr float SpringSeconds = 0.1f;
constexpr float VelocitySmoothingSeconds = 0.08f;
/// The share of the view's length that the content can be pulled past its end.
constexpr float MostStretch = 0.4f;
/// Canvas units that are too little to scroll over.
constexpr float Slack = 0.01f;

// Gives way less the further it is pulled and never reaches the limit. In a view 500 long the
// limit is 200: an overshoot of 200 shows as 100, and one of 600 as 150.
float Stretched(float overshoot, float viewLength) {
    const float limit = viewLength * MostStretch;
    return limit > 0.0f ? overshoot * limit / (std::abs(overshoot) + limit) : 0.0f;
}

}  // namespace

void ScrollView::Fields(FieldVisitor& field) {
    Widget::Fields(field);
    field("content", _content);
    field("horizontal", _horizontal);
    field("vertical", _vertical);
    field("elastic", _elastic);
}

RectTransform& ScrollView::View() const {
    RectTransform* parent = _content ? _content->ParentRect() : nullptr;
    return parent ? *parent : GetRectTransform();
}

Vector2 ScrollView::NormalizedPosition() const {
    Vector2 position(0.0f);
    if (!_content) {
        return position;
    }
    Layout::Flush();
    const Rect view = View().LocalRect();
    const Rect content = ContentBox();
    for (const int axis : {0, 1}) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        const float scrolled = view.Min()[axis] - content.Min()[axis];
        // Content 1000 wide in a view of 400 hides 600; with its left edge 150 left of the view's,
        // the position is 0.25. When nothing is hidden there is nothing to divide by, so the
        // answer is 0 or 1.
        position[axis] = hidden > Slack ? scrolled / hidden : static_cast<float>(scrolled > Slack);
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!_content || (axis != 0 && axis != 1)) {
        return;
    }
    Layout::Flush();
    const Rect view = View().LocalRect();
    const Rect content = ContentBox();
    Vector2 move(0.0f);
    // The inverse of NormalizedPosition: finds where the content's low edge should be and
    // subtracts where it is.
    move[axis] = (view.Min() - position * (content.Size() - view.Size()) - content.Min())[axis];
    if (std::abs(move[axis]) > Slack) {
        _content->SetAnchoredPosition(_content->AnchoredPosition() + move);
        _velocity[axis] = 0.0f;
    }
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = PointInView(event);
    if (_content && point) {
        _pointerId = event.pointerId;
        _dragStartPoint = *point;
        _dragStartPosition = _content->AnchoredPosition();
        _velocity = Vector2(0.0f);
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = PointInView(event);
    // Only the finger that began the drag moves the content.
    if (!_content || !point || _pointerId != event.pointerId) {
        return;
    }
    Vector2 position = _content->AnchoredPosition();
    // Counted from the start of the drag and not from the last event, so the stretch below is
    // never applied to an already stretched position.
    const Vector2 wanted = _dragStartPosition + *point - _dragStartPoint;
    const Vector2 overshoot = Overshoot(wanted - position);
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) {
            const float stretch = _elastic ? Stretched(overshoot[axis], View().Size()[axis]) : 0.0f;
            // Taking off the overshoot leaves the content exactly at its end; an elastic view then
            // adds back the softened part.
            position[axis] = wanted[axis] - overshoot[axis] + stretch;
        }
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_pointerId == event.pointerId) {
        _pointerId.reset();
    }
}

void ScrollView::OnCreate() {
    if (const Ref<Graphic> graphic = Owner().Find<Graphic>()) {
        graphic->SetCatchesTouches(true);
    }
}

void ScrollView::OnDisable() {
    // Otherwise a view disabled in mid-drag would still be waiting for that finger when enabled
    // again.
    _pointerId.reset();
    _velocity = Vector2(0.0f);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0.0f) {
        return;
    }
    Layout::Flush();
    if (IsDragging()) {
        const Vector2 velocity = (_content->AnchoredPosition() - _previousPosition) / seconds;
        // Blends in each frame's speed, a fifth of the way in a frame of 0.016 seconds. A finger
        // that stops before letting go thus bleeds the velocity away.
        _velocity = Lerp(_velocity, velocity, seconds / VelocitySmoothingSeconds);
    } else {
        Coast(seconds);
    }
    if (_content->AnchoredPosition() != _previousPosition) {
        _valueChanged.Raise(NormalizedPosition());
        // Read again after the handlers have run, so a move made by one of them is not reported in
        // the next frame.
        _previousPosition = _content->AnchoredPosition();
    }
}

void ScrollView::Coast(float seconds) {
    Vector2 move(0.0f);
    const Vector2 overshoot = Overshoot(move);
    for (const int axis : {0, 1}) {
        float& speed = _velocity[axis];
        if (!Scrolls(axis)) {
            speed = 0.0f;
        } else if (_elastic && std::abs(overshoot[axis]) > Slack) {
            // The spring starts from the coasting speed and updates it, so content that flies past
            // its end slows and turns back without a jerk.
            move[axis] = SmoothDamp(0.0f, -overshoot[axis], speed, SpringSeconds, Infinity, seconds);
        } else {
            // The power of the elapsed time makes the slowing independent of the frame rate. Decay
            // alone would never reach zero, hence the cut-off.
            speed = std::abs(speed) < RestSpeed ? 0.0f : speed * std::pow(SpeedLeftAfterOneSecond, seconds);
            move[axis] = speed * seconds;
            // Without elasticity the step is cut short at the end and the speed is lost there.
            if (const float beyond = _elastic ? 0.0f : Overshoot(move)[axis]; std::abs(beyond) > Slack) {
                move[axis] -= beyond;
                speed = 0.0f;
            }
        }
    }
    _content->SetAnchoredPosition(_content->AnchoredPosition() + move);
}

std::optional<Vector2> ScrollView::PointInView(const PointerEvent& event) const {
    return ScreenToLocal(View(), event.position, event.pressCamera);
}

void ScrollView::ShiftContent(Vector2 offset) {
    _content->SetAnchoredPosition(_content->AnchoredPosition() + offset);
    // The next OnDrag computes from the drag's start, so without this it would undo the shift.
    // Moving _previousPosition too keeps the shift out of the measured velocity.
    _dragStartPosition += offset;
    _previousPosition += offset;
}

Rect ScrollView::ContentBox() const {
    // Small content grows about its pivot, so with its pivot at the top it rests at the top of the
    // view.
    const Vector2 size = Max(_content->Size() * Abs(Vector2(_content->LocalScale())), View().Size());
    const Vector2 corner = Vector2(_content->LocalPosition()) - size * _content->Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

Vector2 ScrollView::Overshoot(Vector2 move) const {
    const Rect view = View().LocalRect();
    const Rect content = ContentBox();
    const Vector2 none(0.0f);
    // Positive when the low edge has come inside the view, negative when the high edge has. A view
    // of 0 to 500 and content from -300 to 400 give -100. As the box is never smaller than the
    // view, at most one term per axis is not zero.
    return Max(content.Min() + move - view.Min(), none) + Min(content.Max() + move - view.Max(), none);
}

}  // namespace switchback
