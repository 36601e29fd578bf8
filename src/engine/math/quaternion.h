#pragma once

#include <glm/ext/quaternion_float.hpp>

#include "engine/math/vector.h"

namespace switchback {

/// A rotation; starts as the identity. The constructor's order is (w, x, y, z). `a * b` applies `b` first, and
/// `rotation * vector` turns a vector. All angles here are degrees.
using Quaternion = glm::quat;

inline constexpr Quaternion IdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// From (pitch, yaw, roll), composed as yaw * pitch * roll. Positive yaw turns z towards x; positive pitch looks down.
Quaternion FromEuler(Vector3 degrees);
inline Quaternion FromEuler(float pitch, float yaw, float roll) {
    return FromEuler(Vector3(pitch, yaw, roll));
}

/// Each angle is in 0..360. Looking straight up or down, the roll is 0.
Vector3 ToEuler(Quaternion rotation);

Quaternion FromYaw(float degrees);

/// The identity for a zero axis.
Quaternion FromAxisAngle(Vector3 axis, float degrees);

struct AxisAngle {
    Vector3 axis = Vectors::Right;
    float degrees = 0.0f;  ///< 0..360.
};
AxisAngle ToAxisAngle(Quaternion rotation);

/// Points z along `forward`, with y as near to `up` as can be. The identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vectors::Up);

/// The shortest turn from one direction to another; the identity when either is zero.
Quaternion RotationBetween(Vector3 from, Vector3 to);

constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// For unit quaternions.
constexpr Quaternion Inverse(Quaternion rotation) {
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}

/// The identity for a zero or non-finite quaternion.
Quaternion Normalized(Quaternion rotation);

/// 0..180.
float AngleBetween(Quaternion a, Quaternion b);

/// The same rotation to within about a sixth of a degree.
bool Approximately(Quaternion a, Quaternion b);

// Interpolation takes the shorter way round. Lerp is cheaper; Slerp turns at an even rate.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

}  // namespace switchback
