/*
 * Measures a circling drag in steps. `OnDrag` waits until the finger is far enough from the last
 * checked point, judges that step against the circle round the centre, and passes the degrees of a
 * valid one to `Count`, which reports the progress.
 */
#include "ui/input/rotate_gesture.h"

#include "engine/assets/fields.h"
#include "engine/widgets/canvas/canvas.h"

namespace switchback {
namespace {

constexpr float DegreesPerTurn = 360.0f;

/// The move of that length which leads clockwise along the circle through `spoke`, whose centre is the origin.
Vector2 ClockwiseChord(Vector2 spoke, float length) {
    const float radius = Length(spoke);
    if (radius <= 0.0f) {
        return Vector2(0.0f);
    }
    // A chord of length L on radius r spans 2 * asin(L / 2r): 100 on radius 100 gives 60 degrees,
    // negative for clockwise. The clamp turns a move longer than the diameter into a half turn.
    const float angle = -2.0f * std::asin(Clamp01(length * 0.5f / radius));
    const Vector2 quarterTurned(-spoke.y, spoke.x);
    return spoke * std::cos(angle) + quarterTurned * std::sin(angle) - spoke;
}

}  // namespace

void RotateGesture::Fields(FieldVisitor& field) {
    Gesture::Fields(field);
    field("_maxAngleThreshold", _maxAngleThreshold);
    field("_minDragDistance", _minDragDistance);
}

void RotateGesture::OnBeginDrag(const PointerEvent& event) {
    _lastPositionChecked = event.position;
}

void RotateGesture::OnDrag(const PointerEvent& event) {
    const float width = ScreenSize().x;
    const Vector2 move = event.position - _lastPositionChecked;
    // Shorter moves leave the checked point alone, so they add up. At a width of 1080 a step needs
    // about 200 pixels.
    if (width <= 0.0f || Length(move) / width < _minDragDistance) {
        return;
    }
    const Vector2 from = _lastPositionChecked - _centerPosition;
    const Vector2 to = event.position - _centerPosition;
    const float turned = SignedAngle(from, to);
    const bool followsCircle = AngleBetween(move, ClockwiseChord(from, Length(move))) < _maxAngleThreshold;

    _isValid = turned < 0.0f && followsCircle && Length(to) / width >= _centerDeadzoneRadius;
    // A rejected step also moves the point on, so its angle is not counted later.
    _lastPositionChecked = event.position;
    if (_isValid) {
        Count(-turned);
    }
}

void RotateGesture::Count(float degrees) {
    _currentTurns += degrees / DegreesPerTurn;
    // A zero target would divide by zero; turns still add up, but nothing is reported.
    if (_targetTurns == 0.0f) {
        return;
    }
    _currentProgression = _currentTurns / _targetTurns;
    // A copy, because the callback may replace itself.
    if (const OnCompletionStep callback = OnCompletionStepCallBack) {
        callback(_currentProgression);
    }
}

}  // namespace switchback
