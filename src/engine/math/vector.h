#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

namespace switchback {

// Vectors start at zero. `*` and `/` work per component and `==` is exact. Beware that the member `length()` is the
// number of components: the magnitude is `Length(v)`. No function here makes a NaN out of a zero vector.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

namespace Vectors {
inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
}  // namespace Vectors

/// A vector no longer than this has no direction.
inline constexpr float NegligibleLength = 1e-5f;

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Right x Up = Forward.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <glm::length_t N>
constexpr float LengthSquared(glm::vec<N, float> v) {
    return Dot(v, v);
}

template <glm::length_t N>
float Length(glm::vec<N, float> v) {
    return std::sqrt(Dot(v, v));
}

template <glm::length_t N>
constexpr float DistanceSquared(glm::vec<N, float> a, glm::vec<N, float> b) {
    return LengthSquared(a - b);
}

template <glm::length_t N>
float Distance(glm::vec<N, float> a, glm::vec<N, float> b) {
    return Length(a - b);
}

/// Zero for a vector of negligible length.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = Length(v);
    return length > NegligibleLength ? v / length : glm::vec<N, float>(0.0f);
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    const float squared = LengthSquared(v);
    return squared > maxLength * maxLength ? v / std::sqrt(squared) * maxLength : v;
}

/// A negligible distance apart.
template <glm::length_t N>
constexpr bool Approximately(glm::vec<N, float> a, glm::vec<N, float> b) {
    return DistanceSquared(a, b) < NegligibleLength * NegligibleLength;
}

template <glm::length_t N>
bool IsFinite(glm::vec<N, float> v) {
    for (glm::length_t i = 0; i < N; ++i) {
        if (!std::isfinite(v[i])) {
            return false;
        }
    }
    return true;
}

template <glm::length_t N>
constexpr glm::vec<N, float> LerpUnclamped(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
    return from + (to - from) * t;
}

template <glm::length_t N>
constexpr glm::vec<N, float> Lerp(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <glm::length_t N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> current, glm::vec<N, float> target, float maxStep) {
    const float distance = Distance(current, target);
    return distance == 0.0f || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}

/// Per component.
Vector2 Min(Vector2 a, Vector2 b);
Vector3 Min(Vector3 a, Vector3 b);
Vector2 Max(Vector2 a, Vector2 b);
Vector3 Max(Vector3 a, Vector3 b);
Vector2 Abs(Vector2 v);
Vector3 Abs(Vector3 v);

/// Per component, with 0 wherever the divisor is 0.
Vector3 DivideOrZero(Vector3 v, Vector3 divisor);

/// The vector with its height dropped.
constexpr Vector3 Horizontal(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

/// Some unit vector at right angles to `v`.
Vector3 AnyPerpendicular(Vector3 v);

Vector3 Project(Vector3 v, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
Vector3 Reflect(Vector3 direction, Vector3 unitNormal);

/// Degrees in 0..180; 0 when either vector is zero.
float AngleBetween(Vector2 from, Vector2 to);
float AngleBetween(Vector3 from, Vector3 to);

/// Degrees in -180..180, positive from x towards y.
float SignedAngle(Vector2 from, Vector2 to);

/// AngleBetween, negative when the turn runs against a positive rotation about `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Turns `current` by at most `maxDegrees`, keeping its length.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees);

/// One step of a critically damped spring that never overshoots. `velocity` carries its state from call to call.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

}  // namespace switchback
