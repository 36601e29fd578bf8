#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/matrix.h"
#include "engine/math/ray.h"

namespace switchback::MathfUtils {

inline constexpr float Sqrt2 = 1.4142135f;
inline constexpr float Sqrt3 = 1.7320508f;

/// The most decimals that a number can be rounded to.
inline constexpr int KMaxDecimals = 15;

/// Finite values stay finite.
float ClampToFloat(double value);
int ClampToInt(std::int64_t value);

/// Halves go to the even multiple. A `roundingValue` of 0 or less leaves the value as it is.
float RoundToMultipleOf(float value, float roundingValue);
/// Closest on a logarithmic scale; 1 for a number that is not positive.
float GetClosestPowerOfTen(float positiveNumber);

/// How many decimals it takes to show a step of `minDifference`. Only the float form stops at `KMaxDecimals`.
int GetNumberOfDecimalsForMinimumDifference(float minDifference);
int GetNumberOfDecimalsForMinimumDifference(double minDifference);

/// Drops the decimals that a step of `minDifference` does not need. The double form throws ArgumentOutOfRangeError
/// when the step needs more than `KMaxDecimals`.
float RoundBasedOnMinimumDifference(float valueToRound, float minDifference);
double RoundBasedOnMinimumDifference(double valueToRound, double minDifference);

/// Keeps about five significant digits. The double form gives 0 when that takes more than `KMaxDecimals`.
float DiscardLeastSignificantDecimal(float v);
double DiscardLeastSignificantDecimal(double v);

/// Maps 0..1 onto itself: it speeds up along a sine until `k1`, holds its speed until `k2`, then slows down.
float Ease(float t, float k1, float k2);

float GetQuatLength(Quaternion q);
Quaternion GetQuatConjugate(Quaternion q);
/// Leaves a zero quaternion as it is, rather than filling it with NaN.
void QuaternionNormalize(Quaternion& q);
Quaternion QuaternionFromMatrix(const Matrix4& m);
/// The pure rotation that has the forward axis of `m`.
Matrix4 OrthogonalizeMatrix(const Matrix4& m);
Quaternion GetQuatLog(Quaternion q);
Quaternion GetQuatExp(Quaternion q);
/// Unlike the engine's Slerp it does not look for the shorter way round, as a spline through rotations requires.
Quaternion Slerp(Quaternion p, Quaternion q, float t);
/// The spline from `q0` to `q1`, with the control rotations `a0` and `a1`.
Quaternion GetQuatSquad(float t, Quaternion q0, Quaternion q1, Quaternion a0, Quaternion a1);
/// The control rotation at `q1` of the spline through the three.
Quaternion GetSquadIntermediate(Quaternion q0, Quaternion q1, Quaternion q2);

struct TriangleHit {
    Vector3 point;
    Vector3 normal;
    Vector3 barycentricCoordinate;
    float distance = 0.0f;
};

/// Only the front of the triangle is hit. With `bidirectional` it may lie behind the origin, at a negative distance.
std::optional<TriangleHit> IntersectRayTriangle(const Ray& ray, Vector3 p0, Vector3 p1, Vector3 p2, bool bidirectional);

/// The point of the segment from `p1` to `q1` that is closest to the ray; `s` is its place on the segment, in 0..1.
Vector3 ClosestPtSegmentRay(Vector3 p1, Vector3 q1, const Ray& ray, float& squaredDist, float& s, Vector3& closestRay);

/// On a hit, `q` is where the ray enters the sphere (its origin when that is inside) and `t` the distance to it.
bool IntersectRaySphere(const Ray& ray, Vector3 sphereOrigin, float sphereRadius, float& t, Vector3& q);
/// As `IntersectRaySphere`, but a ray that misses gives its point closest to the sphere. Always true.
bool ClosestPtRaySphere(const Ray& ray, Vector3 sphereOrigin, float sphereRadius, float& t, Vector3& q);

}  // namespace switchback::MathfUtils
