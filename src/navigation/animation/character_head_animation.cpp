/*
 * Turns a character's head towards a target on top of the animated pose. Each late frame takes the
 * animated face direction, asks DesiredDirection where to look, smooths towards that, limits the
 * angle and writes the head's rotation. The smoothed direction is kept between frames, so gaining,
 * losing or pausing a target gives a swing and not a jump.
 */
#include "navigation/animation/character_head_animation.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "navigation/animation/character_animation.h"

namespace switchback {
namespace {

/// After this long without a target the head has swung back, and is left to the animation.
constexpr double SwingBackSeconds = 2.0;
constexpr float TrackingSmoothTime = 0.2f;
constexpr float SwingBackSmoothTime = 0.1f;
/// The head gives up on a target that lies beyond this multiple of its limit.
constexpr float GiveUpFactor = 1.5f;

}  // namespace

void CharacterHeadAnimation::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_headTransform", _headTransform);
    field("_headTransformEulerCorrection", _headTransformEulerCorrection);
    field("_headMaxAngle", _headMaxAngle);
}

void CharacterHeadAnimation::SetHeadTrackingTarget(const Ref<Transform>& target) {
    // A reference to a destroyed target is treated like none at all.
    const Ref<Transform> living = target ? target : nullptr;
    if (living == _headTrackingTarget) {
        return;
    }
    if (living && _headTrackingTarget.IsEmpty()) {
        _headTrackingCurrentDirection = _headTransform->Forward();
    }
    _headTrackingTarget = living;
    // Infinity keeps the time since unsetting below any limit, so OnLateFrame goes on working for
    // as long as there is a target.
    _latestHeadTrackingTargetUnsetTime = living ? Infinity : Time::Now();
}

void CharacterHeadAnimation::SetHeadTrackingTarget(const Ref<Transform>& target, Vector3 offset) {
    SetHeadTrackingTarget(target);
    // Set even when the target is the same, so the offset alone can be changed. It is added in
    // world axes and does not turn with the target.
    SetHeadTrackingTargetOffset(offset);
}

void CharacterHeadAnimation::OnCreate() {
    _characterAnimation = Owner().Find<CharacterAnimation>();
    _headTransformRotationCorrection = FromEuler(_headTransformEulerCorrection);
}

void CharacterHeadAnimation::OnLateFrame() {
    if (Time::Now() - _latestHeadTrackingTargetUnsetTime > SwingBackSeconds) {
        return;
    }
    if (_headTrackingTarget.IsDestroyed()) {
        SetHeadTrackingTarget(nullptr);
    }
    // The correction turns the head bone's axes into those of the face; its inverse undoes this
    // when the rotation is written back.
    const Quaternion face = _headTransform->Rotation() * _headTransformRotationCorrection;
    const Vector3 animated = face * Vectors::Forward;

    Vector3& direction = _headTrackingCurrentDirection;
    direction = SmoothDamp(direction, DesiredDirection(animated), _smoothHeadTrackingVelocity,
                           _headTrackingTarget ? TrackingSmoothTime : SwingBackSmoothTime, Infinity, Time::Delta());
    const Vector3 unit = Normalized(direction);
    // Smoothing between opposite directions can pass through zero, which gives no direction to
    // look in. The animated pose then stands for this frame.
    if (unit == Vectors::Zero) {
        return;
    }
    if (AngleBetween(animated, unit) > _headMaxAngle) {
        // This writes to the stored direction too, so the next frame smooths on from the limit and
        // not from beyond it.
        direction = RotateTowards(animated, unit, _headMaxAngle);
    }
    _headTransform->SetRotation(LookRotation(direction, face * Vectors::Up) *
                                Inverse(_headTransformRotationCorrection));
}

Vector3 CharacterHeadAnimation::DesiredDirection(Vector3 animated) const {
    // During a pause the target is kept, but the head eases back to the animation and returns to
    // the target afterwards.
    if (!_headTrackingTarget || (_characterAnimation && _characterAnimation->IsProceduralAnimationsPaused())) {
        return animated;
    }
    const Vector3 toTarget = _headTrackingTarget->Position() + _headTrackingTargetOffset - _headTransform->Position();
    const float angle = AngleBetween(animated, toTarget);
    // With a limit of 60 degrees, a target at 45 is looked at directly, one at 75 is first pulled
    // back to 60, and one at 100 lies beyond 90 and is given up.
    if (angle <= _headMaxAngle) {
        return toTarget;
    }
    // Out of reach: the further round the target lies, the less the head strains towards it.
    const Vector3 atLimit = angle > GiveUpFactor * _headMaxAngle
                                ? animated
                                : RotateTowards(animated, toTarget, _headMaxAngle) * Length(toTarget);
    return Lerp(Horizontal(atLimit), animated, angle / 180.0f);
}

}  // namespace switchback
