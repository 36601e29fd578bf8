#pragma once

#include <span>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace switchback {

class Transform;

/// The XZ functions work on the ground plane and ignore height.
namespace Vector3Utils {

constexpr float CrossY(Vector3 a, Vector3 b) {
    return a.z * b.x - a.x * b.z;
}
constexpr float DotXZ(Vector3 a, Vector3 b) {
    return a.x * b.x + a.z * b.z;
}

constexpr float SqrDistance(Vector3 a, Vector3 b) {
    return DistanceSquared(a, b);
}
constexpr float SqrDistanceXZ(Vector3 a, Vector3 b) {
    return DotXZ(a - b, a - b);
}
inline float DistanceXZ(Vector3 a, Vector3 b) {
    return std::sqrt(SqrDistanceXZ(a, b));
}

/// The squared ground distance, with the difference in height counting a little.
constexpr float SqrDistanceXZ2(Vector3 a, Vector3 b, float yCoefficient = 0.01f) {
    const float height = a.y - b.y;
    return SqrDistanceXZ(a, b) + yCoefficient * height * height;
}

/// The length of the line through the first `length` points, or through all of them when `length` is negative.
float Distance(std::span<const Vector3> vectors, int length = -1);
float Distance(std::span<const Vector2> vectors, int length = -1);
/// As `Distance`, but it adds up the squares of the segments' lengths.
float SqrDistance(std::span<const Vector3> vectors, int length = -1);

/// The turn from `from` to `to` about `axis`, in degrees from 0 up to 360.
float Angle360(Vector3 from, Vector3 to, Vector3 axis);

/// The first of the nearest; empty when there are none.
Ref<Transform> ClosestFromPosition(Vector3 position, std::span<const Ref<Transform>> transforms);

/// Each is true when it holds for any component.
bool IsNaN(Vector3 position);
bool IsPositiveInfinity(Vector3 position);
bool IsNegativeInfinity(Vector3 position);

inline bool IsValid(Vector3 position) {
    return IsFinite(position);
}

}  // namespace Vector3Utils
}  // namespace switchback
