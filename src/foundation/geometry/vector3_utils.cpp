/*
 * Measures lines of points, angles and nearness, and tests vectors for special float values. The
 * three line measures share one loop over the segments and differ only in the function applied to
 * each difference.
 */
#include "foundation/geometry/vector3_utils.h"

#include "engine/scene/errors.h"
#include "engine/scene/transform.h"

namespace switchback::Vector3Utils {
namespace {

constexpr float FullTurn = 360.0f;

template <class TVector, class TMeasure>
float SumOverSegments(std::span<const TVector> points, int length, TMeasure measure) {
    // The bound is checked before a point is read. A length of 0 or 1 passes but leaves no
    // segment, so the sum is 0.
    const std::size_t count = length < 0 ? points.size() : static_cast<std::size_t>(length);
    if (count > points.size()) {
        throw ArgumentOutOfRangeError("length: the line has fewer points.");
    }
    float sum = 0.0f;
    for (std::size_t i = 1; i < count; ++i) {
        sum += measure(points[i] - points[i - 1]);
    }
    return sum;
}

// NaN equals nothing, itself included, so this exact comparison works for infinities while `IsNaN`
// needs `std::isnan`.
bool HasComponent(Vector3 v, float value) {
    return v.x == value || v.y == value || v.z == value;
}

}  // namespace

float Distance(std::span<const Vector3> vectors, int length) {
    return SumOverSegments(vectors, length, Length<3>);
}

float Distance(std::span<const Vector2> vectors, int length) {
    return SumOverSegments(vectors, length, Length<2>);
}

float SqrDistance(std::span<const Vector3> vectors, int length) {
    return SumOverSegments(vectors, length, LengthSquared<3>);
}

float Angle360(Vector3 from, Vector3 to, Vector3 axis) {
    // A zero vector has no direction to measure from, so a vanishing product of lengths counts as
    // no turn.
    constexpr float NegligibleLengths = 1e-15f;
    if (Length(from) * Length(to) < NegligibleLengths) {
        return 0.0f;
    }
    // Negative angles are moved up by a full turn: -90 becomes 270, while 90 stays.
    const float angle = SignedAngle(from, to, axis);
    // The sum rounds to a full turn when the angle is only just below zero.
    return angle < 0.0f ? std::fmod(angle + FullTurn, FullTurn) : angle;
}

Ref<Transform> ClosestFromPosition(Vector3 position, std::span<const Ref<Transform>> transforms) {
    Ref<Transform> closest;
    float closestDistance = Infinity;
    for (const Ref<Transform>& transform : transforms) {
        const float distance = SqrDistance(position, transform->Position());
        // The strict comparison keeps the earlier of two equally near transforms, and a NaN
        // distance never wins.
        if (distance < closestDistance) {
            closest = transform;
            closestDistance = distance;
        }
    }
    return closest;
}

bool IsNaN(Vector3 position) {
    return std::isnan(position.x) || std::isnan(position.y) || std::isnan(position.z);
}

bool IsPositiveInfinity(Vector3 position) {
    return HasComponent(position, Infinity);
}

bool IsNegativeInfinity(Vector3 position) {
    return HasComponent(position, -Infinity);
}

}  // namespace switchback::Vector3Utils
