/*
 * Rounds numbers to a sensible count of decimals, eases, interpolates rotations and measures rays
 * against triangles, segments and spheres. The rounding functions derive a count of decimals from
 * a step or from the value's own size, then share `RoundToDecimals`. For a smooth run through
 * several rotations, `GetSquadIntermediate` makes the control rotations that `GetQuatSquad` blends
 * in. The quaternion logarithm and the sphere tests expect unit length of their quaternions and
 * ray directions.
 */
#include "foundation/geometry/mathf_utils.h"

#include "engine/scene/errors.h"
#include "foundation/numbers/number_extenders.h"

namespace switchback::MathfUtils {
namespace {

constexpr float HalfPi = Pi / 2.0f;
constexpr int SignificantDigits = 5;

enum class Halves { AwayFromZero, ToEven };

double RoundToDecimals(double value, int decimals, Halves halves) {
    // From 2^53, about 9e15, a double has no fraction left to round. Returning early also spares
    // huge values and infinities the scaling, which could overflow.
    constexpr double AlwaysWhole = 1e16;
    if (std::fabs(value) >= AlwaysWhole) {
        return value;
    }
    const double scale = std::pow(10.0, decimals);
    // `nearbyint` sends halves to the even neighbour in the default rounding mode: 2.5 becomes 2,
    // where `round` gives 3.
    return (halves == Halves::ToEven ? std::nearbyint(value * scale) : std::round(value * scale)) / scale;
}

template <std::floating_point T>
int DecimalsForStep(T step) {
    // A step of 0.02 has a logarithm of about -1.7, floored to -2, so two decimals; a step of 5 or
    // 50 needs none. A step of zero gives infinity, which saturates to a huge count that callers
    // must limit.
    return RangeMin(SaturateToInt(-std::floor(std::log10(std::fabs(step)))), 0);
}

template <std::floating_point T>
int SignificantDecimals(T value) {
    // 123.456 has a logarithm of about 2.09, which leaves 2.91, cut to two decimals: 123.46. Zero
    // saturates to a huge count here too.
    return RangeMin(SaturateToInt(SignificantDigits - std::log10(std::fabs(value))), 0);
}

Vector3 VectorPart(Quaternion q) {
    return {q.x, q.y, q.z};
}

/// Below this a sine is too small to divide by.
constexpr float NegligibleSine = 1e-4f;

/// One component of the quaternion of a rotation matrix, from a signed sum over the diagonal.
float ComponentFromDiagonal(float sum, float sign) {
    // Rounding errors can push the sum just below zero, where the root would be NaN.
    return Sign(sign) * std::sqrt(std::max(0.0f, sum)) / 2.0f;
}

/// How a ray lies to a sphere.
struct SphereApproach {
    // With a unit direction, the ray meets the sphere where t * t + 2 * along * t + outside = 0.
    // `along` is positive when the ray leads away from the centre, and `outside` is positive when
    // it starts outside the sphere.
    SphereApproach(const Ray& ray, Vector3 center, float radius)
        : along(Dot(ray.origin - center, ray.direction)),
          outside(DistanceSquared(ray.origin, center) - radius * radius) {}

    bool PointsAway() const { return outside > 0.0f && along > 0.0f; }
    float Discriminant() const { return along * along - outside; }

    float along;
    float outside;
};

/// The places, each in 0..1, at which two segments come closest. `offset` leads from the second start to the first.
std::pair<float, float> ClosestOnSegments(Vector3 first, Vector3 second, Vector3 offset) {
    constexpr float Tiny = std::numeric_limits<float>::denorm_min();
    const float firstSquared = LengthSquared(first);
    const float secondSquared = LengthSquared(second);
    const float alongFirst = Dot(first, offset);
    const float alongSecond = Dot(second, offset);
    // A segment without length is a point; handling it here keeps its zero square out of the
    // divisions below.
    if (firstSquared <= Tiny) {
        return {0.0f, secondSquared <= Tiny ? 0.0f : Clamp01(alongSecond / secondSquared)};
    }
    const float nearestToStart = Clamp01(-alongFirst / firstSquared);
    if (secondSquared <= Tiny) {
        return {nearestToStart, 0.0f};
    }
    const float shared = Dot(first, second);
    // Zero for parallel segments, where no single place is closest; the start of the first is
    // taken then.
    const float denominator = firstSquared * secondSquared - shared * shared;
    const float s =
        denominator > 0.0f ? Clamp01((shared * alongSecond - alongFirst * secondSquared) / denominator) : 0.0f;
    // The best place on the second line for the clamped `s`. If it falls off an end, that end is
    // used and the place on the first segment is worked out anew for it.
    const float u = (shared * s + alongSecond) / secondSquared;
    if (u < 0.0f) {
        return {nearestToStart, 0.0f};
    }
    if (u > 1.0f) {
        return {Clamp01((shared - alongFirst) / firstSquared), 1.0f};
    }
    return {s, u};
}

}  // namespace

float ClampToFloat(double value) {
    constexpr float Largest = std::numeric_limits<float>::max();
    // Infinity stays infinite, while a finite value too large for a float becomes the largest
    // float.
    return static_cast<float>(std::isinf(value) ? value : Range(value, -Largest, Largest));
}

int ClampToInt(std::int64_t value) {
    return SaturatingCast<int>(value);
}

float RoundToMultipleOf(float value, float roundingValue) {
    return roundingValue <= 0.0f ? value : SingleExtender::Round(value, roundingValue);
}

float GetClosestPowerOfTen(float positiveNumber) {
    // Rounds the exponent, not the number, so the switch lies near 3.16 and not at 5: 30 gives 10,
    // but 40 gives 100.
    return positiveNumber <= 0.0f ? 1.0f : std::pow(10.0f, std::nearbyint(std::log10(positiveNumber)));
}

int GetNumberOfDecimalsForMinimumDifference(float minDifference) {
    return RangeMax(DecimalsForStep(minDifference), KMaxDecimals);
}

int GetNumberOfDecimalsForMinimumDifference(double minDifference) {
    // Not limited to `KMaxDecimals` as the float overload is; the double rounding below checks
    // this and throws.
    return DecimalsForStep(minDifference);
}

float RoundBasedOnMinimumDifference(float valueToRound, float minDifference) {
    if (minDifference <= 0.0f) {
        return DiscardLeastSignificantDecimal(valueToRound);
    }
    const int decimals = GetNumberOfDecimalsForMinimumDifference(minDifference);
    // Rounds to decimals, not to multiples of the step: 1.2345 with a step of 0.02 gives 1.23.
    return static_cast<float>(RoundToDecimals(valueToRound, decimals, Halves::AwayFromZero));
}

double RoundBasedOnMinimumDifference(double valueToRound, double minDifference) {
    if (minDifference <= 0.0) {
        return DiscardLeastSignificantDecimal(valueToRound);
    }
    const int decimals = GetNumberOfDecimalsForMinimumDifference(minDifference);
    if (decimals > KMaxDecimals) {
        throw ArgumentOutOfRangeError("minDifference: too small to round to.");
    }
    return RoundToDecimals(valueToRound, decimals, Halves::AwayFromZero);
}

float DiscardLeastSignificantDecimal(float v) {
    const int decimals = RangeMax(SignificantDecimals(v), KMaxDecimals);
    return static_cast<float>(RoundToDecimals(v, decimals, Halves::AwayFromZero));
}

double DiscardLeastSignificantDecimal(double v) {
    const int decimals = SignificantDecimals(v);
    // A value too small for the permitted decimals becomes zero, and so does zero itself. The
    // float overload limits the count instead.
    return decimals > KMaxDecimals ? 0.0 : RoundToDecimals(v, decimals, Halves::ToEven);
}

float Ease(float t, float k1, float k2) {
    // Speed rises along a sine until `k1`, stays at 1 until `k2` and falls to 0 at the end. These
    // are the distances covered in each part; dividing by their sum makes the result end at 1.
    // With both bounds at 0.5, t = 0.5 gives 0.5. Needs 0 <= k1 <= k2 <= 1.
    const float rampUp = k1 / HalfPi;
    const float beforeRampDown = rampUp + (k2 - k1);
    const float rampDown = (1.0f - k2) / HalfPi;
    float covered = beforeRampDown;
    if (t < k1) {
        covered = rampUp * (std::sin(t / k1 * HalfPi - HalfPi) + 1.0f);
    } else if (t < k2) {
        covered = rampUp + t - k1;
    } else if (k2 < 1.0f) {
        covered += rampDown * std::sin((t - k2) / (1.0f - k2) * HalfPi);
    }
    return covered / (beforeRampDown + rampDown);
}

float GetQuatLength(Quaternion q) {
    return std::sqrt(Dot(q, q));
}

Quaternion GetQuatConjugate(Quaternion q) {
    // Equals the inverse only for a unit quaternion.
    return {q.w, -VectorPart(q)};
}

void QuaternionNormalize(Quaternion& q) {
    const float length = GetQuatLength(q);
    if (length > 0.0f) {
        q /= length;
    }
}

Quaternion QuaternionFromMatrix(const Matrix4& m) {
    // The diagonal gives the size of each component and the off-diagonal differences give the
    // signs. `w` is taken as positive, which loses nothing, since q and -q are the same rotation.
    Quaternion q(ComponentFromDiagonal(1.0f + m[0][0] + m[1][1] + m[2][2], 1.0f),
                 ComponentFromDiagonal(1.0f + m[0][0] - m[1][1] - m[2][2], m[1][2] - m[2][1]),
                 ComponentFromDiagonal(1.0f - m[0][0] + m[1][1] - m[2][2], m[2][0] - m[0][2]),
                 ComponentFromDiagonal(1.0f - m[0][0] - m[1][1] + m[2][2], m[0][1] - m[1][0]));
    QuaternionNormalize(q);
    return q;
}

Matrix4 OrthogonalizeMatrix(const Matrix4& m) {
    // Forward keeps its direction and the old up only fixes the plane, so up is the axis that
    // gives way. Scale and position are dropped.
    const Vector3 forward = Normalized(Vector3(m[2]));
    const Vector3 right = Normalized(Cross(Vector3(m[1]), forward));
    const Vector3 up = Normalized(Cross(forward, right));
    return {Vector4(right, 0.0f), Vector4(up, 0.0f), Vector4(forward, 0.0f), Vector4(Vectors::Zero, 1.0f)};
}

Quaternion GetQuatLog(Quaternion q) {
    // Rounding can carry `w` past 1, where `acos` gives NaN.
    const float angle = std::fabs(q.w) < 1.0f ? std::acos(q.w) : 0.0f;
    const float sine = std::sin(angle);
    return {0.0f, VectorPart(q) * (std::fabs(sine) > NegligibleSine ? angle / sine : 1.0f)};
}

Quaternion GetQuatExp(Quaternion q) {
    const float angle = Length(VectorPart(q));
    const float sine = std::sin(angle);
    // Undoes `GetQuatLog`. For a tiny angle sine / angle is close to 1, and using 1 avoids 0 / 0,
    // so a zero quaternion gives the identity.
    return {std::cos(angle), VectorPart(q) * (std::fabs(sine) > NegligibleSine ? sine / angle : 1.0f)};
}

Quaternion Slerp(Quaternion p, Quaternion q, float t) {
    constexpr double Tolerance = 1e-5;
    // The sign of `q` is not flipped for a negative cosine, so the shorter way round is not chosen
    // here.
    const float cosine = Dot(p, q);
    if (1.0 + cosine <= Tolerance) {
        const Quaternion perpendicular(p.z, -p.y, p.x, -p.w);
        return p * std::sin((1.0f - t) * HalfPi) + perpendicular * std::sin(t * HalfPi);
    }
    // Nearly equal rotations have a sine too close to zero to divide by, and a straight blend
    // differs very little.
    if (1.0 - cosine <= Tolerance) {
        return p * (1.0f - t) + q * t;
    }
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    return p * (std::sin((1.0f - t) * angle) / sine) + q * (std::sin(t * angle) / sine);
}

Quaternion GetQuatSquad(float t, Quaternion q0, Quaternion q1, Quaternion a0, Quaternion a1) {
    // The weight is 0 at both ends and 0.5 in the middle, so the curve passes through `q0` and
    // `q1` and only leans towards the controls between them.
    Quaternion result = Slerp(Slerp(q0, q1, t), Slerp(a0, a1, t), 2.0f * t * (1.0f - t));
    QuaternionNormalize(result);
    return result;
}

Quaternion GetSquadIntermediate(Quaternion q0, Quaternion q1, Quaternion q2) {
    const Quaternion inverse = GetQuatConjugate(q1);
    // Both neighbours are seen from `q1`. When they lie evenly on opposite sides their logarithms
    // cancel and the control is `q1` itself.
    return q1 * GetQuatExp((GetQuatLog(inverse * q0) + GetQuatLog(inverse * q2)) * -0.25f);
}

std::optional<TriangleHit> IntersectRayTriangle(const Ray& ray, Vector3 p0, Vector3 p1, Vector3 p2,
                                                bool bidirectional) {
    const Vector3 edge1 = p1 - p0;
    const Vector3 edge2 = p2 - p0;
    const Vector3 normal = Cross(edge1, edge2);
    const Vector3 toOrigin = ray.origin - p0;
    // Positive only when the ray runs against the normal, so rays that are parallel or come from
    // behind miss. `bidirectional` does not change that: it admits hits behind the origin, with a
    // negative distance.
    const float facing = Dot(-ray.direction, normal);
    const float height = Dot(toOrigin, normal);
    if (facing <= 0.0f || (height < 0.0f && !bidirectional)) {
        return std::nullopt;
    }

    const Vector3 across = Cross(-ray.direction, toOrigin);
    const float weight1 = Dot(edge2, across);
    const float weight2 = -Dot(edge1, across);
    // The weights are still scaled by `facing`, which puts off the division until a hit is
    // certain. For corners (0,0,0), (1,0,0), (0,1,0) and a ray from (0.25,0.25,2) along -z,
    // `facing` is 1, both weights are 0.25 and the distance is 2.
    if (weight1 < 0.0f || weight2 < 0.0f || weight1 + weight2 > facing) {
        return std::nullopt;
    }
    const float v = weight1 / facing;
    const float w = weight2 / facing;
    return TriangleHit{.point = ray.PointAt(height / facing),
                       .normal = Normalized(normal),
                       .barycentricCoordinate = {1.0f - v - w, v, w},
                       .distance = height / facing};
}

Vector3 ClosestPtSegmentRay(Vector3 p1, Vector3 q1, const Ray& ray, float& squaredDist, float& s, Vector3& closestRay) {
    // The ray is treated as a segment of this many direction lengths; anything closer beyond its
    // end is not found.
    constexpr float RayLength = 10000.0f;
    const Vector3 farPoint = ray.PointAt(RayLength);
    const auto [onSegment, onRay] = ClosestOnSegments(q1 - p1, farPoint - ray.origin, p1 - ray.origin);
    const Vector3 closest = LerpUnclamped(p1, q1, onSegment);
    s = onSegment;
    closestRay = LerpUnclamped(ray.origin, farPoint, onRay);
    squaredDist = DistanceSquared(closest, closestRay);
    return closest;
}

bool IntersectRaySphere(const Ray& ray, Vector3 sphereOrigin, float sphereRadius, float& t, Vector3& q) {
    const SphereApproach approach(ray, sphereOrigin, sphereRadius);
    // On a miss, `t` and `q` keep their old values.
    if (approach.PointsAway() || approach.Discriminant() < 0.0f) {
        return false;
    }
    return ClosestPtRaySphere(ray, sphereOrigin, sphereRadius, t, q);
}

bool ClosestPtRaySphere(const Ray& ray, Vector3 sphereOrigin, float sphereRadius, float& t, Vector3& q) {
    const SphereApproach approach(ray, sphereOrigin, sphereRadius);
    // The nearer root, or 0 when the ray starts inside. From (0,0,-3) along +z to a unit sphere at
    // zero, `along` is -3 and `outside` is 8, so t = 3 - 1 = 2. On a miss the root counts as 0,
    // which gives the point of the ray nearest to the centre, so the result is true in either
    // case.
    t = RangeMin(-approach.along - std::sqrt(RangeMin(approach.Discriminant(), 0.0f)), 0.0f);
    q = ray.PointAt(t);
    return true;
}

}  // namespace switchback::MathfUtils
