/*
 * Computes the values that content can pick for a generic profile, either constants or values
 * derived from a target and the tracked point. Nothing is cached: the transforms are looked up
 * again on each read. The shared base fills in the target and the tracked kind from the profile's
 * context beforehand.
 */
#include "presentation/camera/generic_camera_properties.h"

#include "engine/assets/fields.h"
#include "engine/scene/transform.h"
#include "presentation/camera/camera_profile.h"

namespace switchback::GenericCameraProperties {
namespace {

Vector3 TrackedPoint(CameraTargetTransform kind) {
    return CameraTargetTransformExtender::Value(kind).Position();
}

// A missing curve counts as 1, so its axis leaves the product alone.
float FactorOf(const std::optional<Curve>& curve, float offset) {
    return curve ? curve->Evaluate(offset) : 1.0f;
}

}  // namespace

void ConstantFloat::Fields(FieldVisitor& field) {
    field("Value", _value);
}

void ConstantVector3::Fields(FieldVisitor& field) {
    field("Value", _value);
}

void OrbitalYaw::Fields(FieldVisitor& field) {
    field("TargetTransform", _targetTransform);
}

float OrbitalYaw::Value() const {
    return Heading(PositionOrOrigin(_targetTransform) - TrackedPoint(_trackedKind));
}

void ConstantLocalYaw::Fields(FieldVisitor& field) {
    field("TargetTransform", _targetTransform);
    field("Value", _value);
}

float ConstantLocalYaw::Value() const {
    // With 30 authored and a target turned to 90, the yaw is 120; with no target it is 30.
    return _value + (_targetTransform ? _targetTransform->EulerAngles().y : 0);
}

void ValueOverDistance::Fields(FieldVisitor& field) {
    field("TargetTransform", _targetTransform);
    field("Curve", _curve);
}

float ValueOverDistance::Value() const {
    return _curve.Evaluate(Distance(PositionOrOrigin(_targetTransform), TrackedPoint(_trackedKind)));
}

void ValueOverDistanceAxis::Fields(FieldVisitor& field) {
    field("TargetTransform", _targetTransform);
    field("XCurve", _xCurve);
    field("YCurve", _yCurve);
    field("ZCurve", _zCurve);
}

float ValueOverDistanceAxis::Value() const {
    // Multiplying by the scale turns the local offset back into units of length: at scale 2, a
    // point 6 units away has the local offset 3, and 3 * 2 is 6 again.
    const Vector3 offset =
        _targetTransform ? _targetTransform->PointToLocal(TrackedPoint(_trackedKind)) * _targetTransform->LocalScale()
                         : Vectors::Zero;
    return FactorOf(_xCurve, offset.x) * FactorOf(_yCurve, offset.y) * FactorOf(_zCurve, offset.z);
}

void TargetOverDistance::Fields(FieldVisitor& field) {
    field("TargetTransform", _targetTransform);
    field("Value", _value);
    field("Curve", _curve);
    field("IgnoreX", _ignoreX);
    field("IgnoreY", _ignoreY);
    field("IgnoreZ", _ignoreZ);
}

Vector3 TargetOverDistance::Value() const {
    const Vector3 target = PositionOrOrigin(_targetTransform) + _value;
    const Vector3 tracked = TrackedPoint(_trackedKind);
    // The curve gives the share of the way: at 10 units apart, a result of 0.3 moves the view 3
    // units off the tracked point.
    const Vector3 drawn = Lerp(tracked, target, _curve.Evaluate(Distance(tracked, target)));
    return {_ignoreX ? tracked.x : drawn.x, _ignoreY ? tracked.y : drawn.y, _ignoreZ ? tracked.z : drawn.z};
}

}  // namespace switchback::GenericCameraProperties
