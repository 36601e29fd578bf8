/*
 * Projects, compares, turns and damps vectors. The flat AngleBetween and SmoothDamp put their
 * arguments at z = 0 and use the three-dimensional versions, while the signed angles add a sign
 * taken from a cross product. SmoothDamp is the one with state, which lives in the caller's
 * `velocity`.
 */
#include "engine/math/vector.h"

#include <algorithm>

#include "engine/math/quaternion.h"

namespace switchback {

Vector2 Min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector2 Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
Vector2 Abs(Vector2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}
Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

Vector3 DivideOrZero(Vector3 v, Vector3 divisor) {
    const auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {divide(v.x, divisor.x), divide(v.y, divisor.y), divide(v.z, divisor.z)};
}

Vector3 AnyPerpendicular(Vector3 v) {
    // Up is preferred, so that half a turn between level directions keeps things upright.
    const Vector3 upright = Normalized(ProjectOnPlane(Vectors::Up, v));
    // A vertical `v` leaves nothing of Up, hence Right. For a nearly vertical one, normalizing the
    // small remainder magnifies its rounding error, which the second projection removes.
    return upright == Vectors::Zero ? Vectors::Right : Normalized(ProjectOnPlane(upright, v));
}

Vector3 Project(Vector3 v, Vector3 onto) {
    const float squared = LengthSquared(onto);
    // A square this small has lost its precision or is 0, and dividing by it could give NaN.
    return squared < std::numeric_limits<float>::min() ? Vectors::Zero : onto * Dot(v, onto) / squared;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Reflect(Vector3 direction, Vector3 unitNormal) {
    return direction - 2.0f * Dot(direction, unitNormal) * unitNormal;
}

float AngleBetween(Vector2 from, Vector2 to) {
    return AngleBetween(Vector3(from, 0.0f), Vector3(to, 0.0f));
}

float AngleBetween(Vector3 from, Vector3 to) {
    const float sine = Length(Cross(from, to));
    const float cosine = Dot(from, to);
    // Both terms carry the same factor, the product of the lengths, so atan2 needs no unit
    // vectors, and it stays accurate near 0 and 180 degrees.
    return sine == 0.0f && cosine == 0.0f ? 0.0f : std::atan2(sine, cosine) * RadiansToDegrees;
}

float SignedAngle(Vector2 from, Vector2 to) {
    // Sign(0) is 1, so opposite directions give 180 and not -180.
    return AngleBetween(from, to) * Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return AngleBetween(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees) {
    return RotateTowards(IdentityRotation, RotationBetween(current, target), maxDegrees) * current;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    Vector3 planeVelocity(velocity, 0.0f);
    const Vector3 result =
        SmoothDamp(Vector3(current, 0.0f), Vector3(target, 0.0f), planeVelocity, smoothTime, maxSpeed, deltaTime);
    velocity = Vector2(planeVelocity);
    return Vector2(result);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    if (deltaTime <= 0.0f) {
        return current;
    }
    constexpr float ShortestSmoothTime = 1e-4f;
    smoothTime = std::max(smoothTime, ShortestSmoothTime);
    const float frequency = 2.0f / smoothTime;
    const float x = frequency * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);  // Close to exp(-x).

    // The speed limit works by chasing a nearer point on the way to the target.
    const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    // With `current` 0, target 10, no velocity, a smooth time of 1, a step of 0.1 and the speed
    // limit out of reach, the offset is -10 and the drift -2; the result is 10 - 12 * 0.819, about
    // 0.17, and the velocity about 3.3.
    const Vector3 drift = (velocity + frequency * offset) * deltaTime;
    const Vector3 result = (current - offset) + (offset + drift) * decay;
    // Beyond the real target as seen from `current`: stopping there with no velocity keeps the
    // next step from swinging past.
    if (Dot(target - current, result - target) > 0.0f) {
        velocity = Vectors::Zero;
        return target;
    }
    velocity = (velocity - frequency * drift) * decay;
    return result;
}

}  // namespace switchback
