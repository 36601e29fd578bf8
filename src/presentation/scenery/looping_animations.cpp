/*
 * Runs endless motions in two ways. Floating and moving back and forth are tweens, started on
 * enabling and tagged with the component's token. Reflection and scaling are worked out from the
 * game time in each late frame, starting from a position or scale remembered at creation, so they
 * store no progress and objects with equal durations keep in step.
 */
#include "presentation/scenery/looping_animations.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_tweens.h"

namespace switchback {

namespace {

/// How many times `duration` fits into the game time; 0 for a duration of 0.
float GameTimeIn(float duration) {
    return duration == 0.0f ? 0.0f : static_cast<float>(Time::Now() / duration);
}

}  // namespace

void FloatingAnimation::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_minY", _minY);
    field("_maxY", _maxY);
    field("_loopDuration", _loopDuration);
    field("_isLocal", _isLocal);
    field("_isWorldSpace", _isWorldSpace);
}

void FloatingAnimation::OnEnable() {
    // One loop is a single trip, so a full rise and fall takes twice _loopDuration.
    StartBob().Eased(Ease::InOutSine).Looped(Tween::Endless, LoopMode::Yoyo).Tagged(_tweenTarget);
}

Tween FloatingAnimation::StartBob() const {
    // This case moves a widget by its anchored position, and _isLocal plays no part in it. It sets
    // out from _minY, while the objects below set out from _maxY.
    if (!_isWorldSpace) {
        return TweenAnchoredPosition(Owner().Find<RectTransform>(), Coordinate::Y, _maxY, _loopDuration).From(_minY);
    }
    const ValueTween<float> bob = _isLocal ? TweenLocalPosition(GetTransform(), Coordinate::Y, _minY, _loopDuration)
                                           : TweenPosition(GetTransform(), Coordinate::Y, _minY, _loopDuration);
    return bob.From(_maxY);
}

void MoveYoyoAnimation::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_startPosition", _startPosition);
    field("_endPosition", _endPosition);
    field("_isLocal", _isLocal);
    field("_duration", _duration);
}

void MoveYoyoAnimation::OnEnable() {
    constexpr int ThereAndBack = 2;
    // The flash easing with a count of 2 goes to the end and back within one loop. A _duration of
    // 3 therefore needs a cycle of 6, with the end reached after 3 seconds. As each loop finishes
    // where it began, a plain restart shows no jump.
    const float cycle = _duration * ThereAndBack;
    const ValueTween<Vector3> move = _isLocal ? TweenLocalPosition(GetTransform(), _endPosition, cycle)
                                              : TweenPosition(GetTransform(), _endPosition, cycle);
    move.From(_startPosition).Eased(Easing::InOutFlash(ThereAndBack)).Looped(Tween::Endless).Tagged(_tweenTarget);
}

void ReflectionAnimation::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_endPosition", _endPosition);
    field("_duration", _duration);
    field("_delay", _delay);
}

void ReflectionAnimation::OnCreate() {
    _startPosition = GetTransform().LocalPosition();
}

void ReflectionAnimation::OnLateFrame() {
    // The share climbs from 0 to _delay and starts again, and the unclamped blend carries the
    // object past _endPosition once the share exceeds 1. With a duration of 2 and a delay of 5, it
    // is at the end at time 2, runs on along the same line and jumps back at time 10.
    GetTransform().SetLocalPosition(LerpUnclamped(_startPosition, _endPosition, Repeat(GameTimeIn(_duration), _delay)));
}

void ScaleYoyoAnimation::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_minScale", _minScale);
    field("_maxScale", _maxScale);
    field("_loopDuration", _loopDuration);
}

void ScaleYoyoAnimation::OnCreate() {
    // Each frame multiplies this stored scale; using the current one would compound the factor
    // from frame to frame.
    _startScale = GetTransform().LocalScale();
}

void ScaleYoyoAnimation::OnLateFrame() {
    // With scales of 1 and 2 and a duration of 4, a game time of 6 gives 1.5, which PingPong folds
    // back to 0.5, so the object has 1.5 times its starting scale.
    GetTransform().SetLocalScale(_startScale * Lerp(_minScale, _maxScale, PingPong(GameTimeIn(_loopDuration), 1.0f)));
}

}  // namespace switchback
