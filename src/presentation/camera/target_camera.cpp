/*
 * Carries the view on a pivot that follows a target. Each late frame the current position is
 * smoothed towards the target position, or set to it if the smoothing time is zero, and the pivot
 * is put there with any shake added on top. The target is an override if there is one, then a
 * tracked transform, and otherwise the spot where the camera is. Fixed points are held by an
 * internal transform, so that they can be tracked like any other.
 */
#include "presentation/camera/target_camera.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/widgets/canvas/canvas.h"

namespace switchback {
namespace {

// Above the spent level, so that even the faintest shake asked for shows.
constexpr float WeakestShake = 0.1f;
constexpr float SpentShake = 0.099f;

}  // namespace

void TargetCamera::Fields(FieldVisitor& field) {
    Singleton::Fields(field);
    field("_uiCamera", _uiCamera);
    field("_mainCamera", _mainCamera);
    field("_targetTransform", _targetTransform);
    field("_positionTransform", _positionTransform);
    field("_positionSmoothTime", _positionSmoothTime);
    field("_positionSmoothMaxSpeed", _positionSmoothMaxSpeed);
    field("_trackedTargetTransform", _trackedTargetTransform);
}

void TargetCamera::OnAwake() {
    Transform& internalTarget = InternalTarget();
    if (!_trackedTargetTransform) {
        _trackedTargetTransform = internalTarget;
    }

    const Vector2 screen = ScreenSize();
    // Widens the view on screens taller in proportion than the reference: twice as tall gives 2,
    // and wider ones stay at 1.
    _fovAspectCoefficient = screen.x > 0 ? std::max(screen.y / screen.x / ReferenceAspectRatio, 1.0f) : 1.0f;
    SetFOV(_mainCamera->FieldOfView());
}

void TargetCamera::OnEnable() {
    SnapToTarget();
}

void TargetCamera::OnLateFrame() {
    if (_positionSmoothTime <= 0) {
        SnapToTarget();
    } else {
        _currentPosition = SmoothDamp(_currentPosition, TargetPosition(), _smoothPositionVelocity, _positionSmoothTime,
                                      _positionSmoothMaxSpeed, Time::Delta());
    }
    PlacePivot();
}

float TargetCamera::Pitch() const {
    return _targetTransform->LocalEulerAngles().x;
}

void TargetCamera::SetPitch(float degrees) {
    const Vector3 angles = _targetTransform->LocalEulerAngles();
    _targetTransform->SetLocalEulerAngles({degrees, angles.y, angles.z});
}

float TargetCamera::Yaw() const {
    return _targetTransform->LocalEulerAngles().y;
}

void TargetCamera::SetYaw(float degrees) {
    const Vector3 angles = _targetTransform->LocalEulerAngles();
    _targetTransform->SetLocalEulerAngles({angles.x, degrees, angles.z});
}

float TargetCamera::Distance() const {
    return -_positionTransform->LocalPosition().z;
}

void TargetCamera::SetDistance(float distance) {
    const Vector3 position = _positionTransform->LocalPosition();
    _positionTransform->SetLocalPosition({position.x, position.y, -distance});
}

float TargetCamera::TargetHeight() const {
    return _targetTransform->LocalPosition().y;
}

void TargetCamera::SetTargetHeight(float height) {
    const Vector3 position = _targetTransform->LocalPosition();
    _targetTransform->SetLocalPosition({position.x, height, position.z});
}

float TargetCamera::FOV() const {
    // Undoes the factor, so that reading returns what was set: with a factor of 1.2, setting 50
    // gives the cameras 60 and reads back as 50.
    return _mainCamera->FieldOfView() / _fovAspectCoefficient;
}

void TargetCamera::SetFOV(float degrees) {
    _mainCamera->SetFieldOfView(degrees * _fovAspectCoefficient);
    _uiCamera->SetFieldOfView(degrees * _fovAspectCoefficient);
}

Vector3 TargetCamera::TargetPosition() {
    if (_targetPositionOverride) {
        return GetClosestPointInBound(*_targetPositionOverride);
    }
    if (_trackedTargetTransform) {
        return GetClosestPointInBound(_trackedTargetTransform->Position());
    }
    // With nothing to follow, the camera is pinned where it is, and the next call has a target.
    SetTargetPosition(_currentPosition);
    return _currentPosition;
}

void TargetCamera::SetTargetPosition(Vector3 position) {
    InternalTarget().SetPosition(position);
    _trackedTargetTransform = _trackedTargetTransformInternal;
}

void TargetCamera::SetTrackedTargetTransform(const Ref<Transform>& target) {
    if (target) {
        _trackedTargetTransform = target;
    } else {
        SetTargetPosition(TargetPosition());
    }
}

Vector3 TargetCamera::GetClosestPointInBound(Vector3 position) const {
    return _scrollBounds ? _scrollBounds->ClosestPoint(position) : position;
}

void TargetCamera::Shake(float duration, float magnitude, float interval) {
    // During a shake the time left can only get shorter: with 2 seconds to go, asking for 5 leaves
    // 2 and asking for 1 leaves 1.
    _shakeTimeLeft = std::min(duration, _shakeTimeLeft > 0 ? _shakeTimeLeft : Infinity);
    _shakeMagnitude = std::max(magnitude, WeakestShake);
    _shakeInterval = interval;
}

void TargetCamera::WarpTo(Vector3 position) {
    SetTargetPosition(GetClosestPointInBound(position));
    WarpToTargetPosition();
}

void TargetCamera::WarpToTargetPosition() {
    SnapToTarget();
    PlacePivot();
}

Transform& TargetCamera::InternalTarget() {
    if (!_trackedTargetTransformInternal) {
        _trackedTargetTransformInternal =
            SceneObject::Create("CameraTrackedTarget_Internal", GetTransform())->GetTransform();
    }
    return *_trackedTargetTransformInternal;
}

void TargetCamera::SnapToTarget() {
    // Speed left over from earlier smoothing would push the camera off the target when smoothing
    // resumes.
    _smoothPositionVelocity = Vectors::Zero;
    _currentPosition = TargetPosition();
}

void TargetCamera::PlacePivot() {
    // At full strength until its time is up; then it dies down.
    (_shakeTimeLeft > 0 ? _shakeTimeLeft : _shakeMagnitude) -= Time::Delta();
    _targetTransform->SetLocalPosition(_currentPosition + ShakeOffset());
}

Vector3 TargetCamera::ShakeOffset() const {
    // Once its time is up, the magnitude falls by 1 a second, so a shake of 0.5 ends about 0.4
    // seconds later. The interval is tested because it divides below.
    if (_shakeMagnitude <= SpentShake || _shakeInterval == 0) {
        return Vectors::Zero;
    }
    // The remainder is taken in double precision, since a long running time would be too coarse as
    // a float. It runs from 0 to 2 for each interval, which PingPong folds into 0 to 1 and back,
    // so the offset swings by half the magnitude either way.
    const auto phase = static_cast<float>(std::fmod(2 * Time::Now() / _shakeInterval, 2.0));
    return ShakeDirection * _shakeMagnitude * (SmoothStep(0, 1, PingPong(phase, 1)) - 0.5f);
}

}  // namespace switchback
