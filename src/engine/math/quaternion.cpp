/*
 * Builds rotations from angles, axes and directions, reads them back and blends between them. Most
 * constructions go through `FromAxisAngle`, and the spherical blend scales the angle that
 * `ToAxisAngle` reports. A quaternion and its negative are the same rotation, so the comparisons
 * and blends here ignore that sign.
 */
#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace switchback {
namespace {

float ToPositiveDegrees(double radians) {
    // Rounding noise just below zero must read as 0, not as a whole turn.
    constexpr float Noise = 1e-4f;
    const auto degrees = static_cast<float>(radians * (180.0 / glm::pi<double>()));
    if (degrees < -Noise) {
        return degrees + 360.0f;
    }
    return degrees > 0.0f ? degrees : 0.0f;
}

/// The form of `rotation` (q or -q) that is nearer to `reference`.
Quaternion NearestForm(Quaternion rotation, Quaternion reference) {
    // Without this, a blend could take the long way round.
    return Dot(rotation, reference) < 0.0f ? -rotation : rotation;
}

Vector3 VectorPart(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z};
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
    // The rightmost factor applies first: roll about z, then pitch about x, then yaw about y.
    return FromYaw(degrees.y) * FromAxisAngle(Vectors::Right, degrees.x) * FromAxisAngle(Vectors::Forward, degrees.z);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3& right = axes[0];
    const glm::dvec3& up = axes[1];
    const glm::dvec3& forward = axes[2];

    const double levelLength = std::hypot(forward.x, forward.z);
    // `levelLength` is not negative, so the angle stays within -90..90 before it is made positive:
    // looking down 30 degrees reads 30, looking up 30 reads 330.
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, levelLength));
    // Looking straight up or down, yaw and roll turn about the same line. The whole turn is
    // reported as yaw, read from the right axis because forward has no level part left.
    if (levelLength < NegligibleLength) {
        return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0.0f};
    }
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion FromYaw(float degrees) {
    return FromAxisAngle(Vectors::Up, degrees);
}

Quaternion FromAxisAngle(Vector3 axis, float degrees) {
    const Vector3 unit = Normalized(axis);
    if (unit == Vectors::Zero) {
        return IdentityRotation;
    }
    const float half = degrees * DegreesToRadians * 0.5f;
    // A quaternion holds half the angle, with w first: 90 degrees gives w = cos 45, about 0.7071.
    return {std::cos(half), unit * std::sin(half)};
}

AxisAngle ToAxisAngle(Quaternion rotation) {
    const float sine = Length(VectorPart(rotation));
    if (sine == 0.0f) {
        return {};
    }
    // The arc tangent stays accurate for tiny angles. A negative w gives more than 180 degrees, so
    // callers that want the short way pick the sign first.
    return {VectorPart(rotation) / sine, 2.0f * std::atan2(sine, rotation.w) * RadiansToDegrees};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    const Vector3 right = Normalized(Cross(Normalized(up), forward));
    // With `up` along `forward` there is no sideways direction, so the shortest turn from +z is
    // used and `up` is ignored.
    if (right == Vectors::Zero) {
        return RotationBetween(Vectors::Forward, forward);
    }
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion RotationBetween(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vector3 axis = Cross(from, to);
    if (Length(axis) > NegligibleLength) {
        return FromAxisAngle(axis, AngleBetween(from, to));
    }
    // Opposite directions leave the axis open, so any perpendicular serves; w = 0 makes it a half
    // turn.
    return Dot(from, to) < 0.0f ? Quaternion(0.0f, AnyPerpendicular(from)) : IdentityRotation;
}

Quaternion Normalized(Quaternion rotation) {
    const float length = std::sqrt(Dot(rotation, rotation));
    return length > 0.0f && std::isfinite(length) ? rotation / length : IdentityRotation;
}

float AngleBetween(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // The absolute w treats both signs alike and keeps the result in 0..180.
    return 2.0f * std::atan2(Length(VectorPart(turn)), std::abs(turn.w)) * RadiansToDegrees;
}

bool Approximately(Quaternion a, Quaternion b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // accepts about 0.16 degrees.
    return std::abs(Dot(a, b)) > 1.0f - 1e-6f;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t) {
    // Blends along the chord, so the turn runs faster in the middle than at the ends;
    // `SlerpUnclamped` keeps it even.
    return Normalized(from * (1.0f - t) + NearestForm(to, from) * t);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    // This is the turn from `from` to `to`, seen in the frame of `from`, so it is multiplied on
    // the right. A 90 degree turn at t = 0.5 adds 45.
    const AxisAngle turn = ToAxisAngle(Inverse(from) * NearestForm(to, from));
    return Normalized(from * FromAxisAngle(turn.axis, turn.degrees * t));
}

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = AngleBetween(current, target);
    // The test for zero prevents a division by zero when `maxDegrees` is negative. With 90 degrees
    // to go and 30 allowed, t is 1/3.
    return angle == 0.0f || angle <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

}  // namespace switchback
