/*
 * Checks the geometry helpers against figures that can be worked out by hand: lengths, angles,
 * rounding, quaternions, ray hits and random points. Most tests call pure functions and run
 * without an engine; the one for random points uses the engine fixture. Exact comparison is kept
 * for results that floats represent cleanly, and Tolerance or Approximately covers the rest.
 */
#include <gtest/gtest.h>

#include "engine/scene/errors.h"
#include "foundation/geometry/mathf_utils.h"
#include "foundation/geometry/random_utils.h"
#include "foundation/geometry/vector3_utils.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

constexpr float Tolerance = 1e-4f;

TEST(GeometryTest, MeasuresLinesAndTurns) {
    const std::vector<Vector3> line{{0, 0, 0}, {3, 4, 0}, {3, 4, 2}};
    // The parts measure 5 and 2. The optional second argument is how many points to use: 1 leaves
    // no line, 2 leaves the first part with 3² + 4² = 25, and 4 exceeds the three points there
    // are.
    EXPECT_EQ(Vector3Utils::Distance(line), 7.0f);
    EXPECT_EQ(Vector3Utils::Distance(line, 1), 0.0f);
    EXPECT_EQ(Vector3Utils::SqrDistance(line, 2), 25.0f);
    EXPECT_THROW(Vector3Utils::Distance(line, 4), ArgumentOutOfRangeError);

    // Swapping the two directions turns 270 into 90, so the angle runs the full circle in one
    // sense about the axis instead of becoming negative.
    EXPECT_NEAR(Vector3Utils::Angle360(Vectors::Right, Vectors::Forward, Vectors::Up), 270.0f, Tolerance);
    EXPECT_NEAR(Vector3Utils::Angle360(Vectors::Forward, Vectors::Right, Vectors::Up), 90.0f, Tolerance);
    EXPECT_EQ(Vector3Utils::Angle360(Vectors::Zero, Vectors::Right, Vectors::Up), 0.0f);
}

TEST(GeometryTest, RoundsToTheDecimalsThatMatter) {
    // By plain difference 0.05 is nearer to 0.01. Closeness goes by exponent: log10 of 0.05 is
    // about -1.3, which rounds to -1.
    EXPECT_FLOAT_EQ(MathfUtils::GetClosestPowerOfTen(0.05f), 0.1f);
    EXPECT_EQ(MathfUtils::GetNumberOfDecimalsForMinimumDifference(1e-20f), 15);
    EXPECT_EQ(MathfUtils::GetNumberOfDecimalsForMinimumDifference(1e-20), 20);
    EXPECT_EQ(MathfUtils::RoundBasedOnMinimumDifference(3.14159f, 0.05f), 3.14f);
    EXPECT_THROW(MathfUtils::RoundBasedOnMinimumDifference(1.0, 1e-17), ArgumentOutOfRangeError);
    EXPECT_EQ(MathfUtils::DiscardLeastSignificantDecimal(123.456789), 123.46);
    // The same tiny number survives in the float form and becomes zero in the double form, so the
    // overloads are not interchangeable.
    EXPECT_EQ(MathfUtils::DiscardLeastSignificantDecimal(1e-12f), 1e-12f);
    EXPECT_EQ(MathfUtils::DiscardLeastSignificantDecimal(1e-12), 0.0);
    EXPECT_EQ(MathfUtils::DiscardLeastSignificantDecimal(0.0f), 0.0f);
}

TEST(GeometryTest, EaseEndsAtOneWithOrWithoutARampDown) {
    for (const float k2 : {0.7f, 1.0f}) {
        EXPECT_NEAR(MathfUtils::Ease(0.0f, 0.3f, k2), 0.0f, Tolerance);
        EXPECT_FLOAT_EQ(MathfUtils::Ease(1.0f, 0.3f, k2), 1.0f);
    }
    // The ramps are equally long, 0 to 0.3 and 0.7 to 1, so half the time must give half the way.
    EXPECT_NEAR(MathfUtils::Ease(0.5f, 0.3f, 0.7f), 0.5f, Tolerance);
}

TEST(GeometryTest, SlerpBetweenOppositesKeepsUnitLength) {
    // Slerp normally divides by the sine of the angle between its ends. That angle is 180 degrees
    // here and its sine zero, so opposites need a path of their own.
    for (const float t : {0.0f, 0.3f, 1.0f}) {
        EXPECT_NEAR(MathfUtils::GetQuatLength(MathfUtils::Slerp(IdentityRotation, -IdentityRotation, t)), 1.0f,
                    Tolerance);
    }
}

TEST(GeometryTest, NormalisingAZeroQuaternionLeavesItZero) {
    Quaternion zero(0, 0, 0, 0);
    MathfUtils::QuaternionNormalize(zero);
    EXPECT_EQ(zero, Quaternion(0, 0, 0, 0));

    Quaternion doubled = IdentityRotation * 2.0f;
    MathfUtils::QuaternionNormalize(doubled);
    EXPECT_EQ(doubled, IdentityRotation);
}

TEST(GeometryTest, RotationsSurviveRoundTrips) {
    const Quaternion rotation = FromEuler(20.0f, 110.0f, -35.0f);
    const Matrix4 scaled = ComposeMatrix({1, 2, 3}, rotation, {2, 3, 4});
    // The matrix also holds a move and an uneven scale; the scale must be taken out before the
    // axes can be read as a rotation.
    EXPECT_TRUE(Approximately(MathfUtils::QuaternionFromMatrix(MathfUtils::OrthogonalizeMatrix(scaled)), rotation));
    EXPECT_TRUE(Approximately(MathfUtils::GetQuatExp(MathfUtils::GetQuatLog(rotation)), rotation));
    // With equal steps of 30 degrees on both sides the neighbours cancel out, which leaves the
    // middle rotation itself.
    EXPECT_TRUE(Approximately(MathfUtils::GetSquadIntermediate(FromYaw(10), FromYaw(40), FromYaw(70)), FromYaw(40)));
}

TEST(GeometryTest, RaysHitOnlyTheFrontOfATriangle) {
    const auto hit = [](Vector3 origin, Vector3 direction, bool bidirectional) {
        return MathfUtils::IntersectRayTriangle({origin, direction}, {0, 0, 0}, {0, 0, 4}, {4, 0, 0}, bidirectional);
    };
    // At x 2 and z 1 the corner weights are 2/4 for the third, 1/4 for the second and the
    // remaining 1/4 for the first.
    EXPECT_EQ(hit({2, 3, 1}, Vectors::Down, false).value().barycentricCoordinate, Vector3(0.25f, 0.25f, 0.5f));
    // Bidirectional accepts a hit behind the origin, with a negative distance. It does not accept
    // the back face, as the upward ray below shows.
    EXPECT_EQ(hit({2, -3, 1}, Vectors::Down, true).value().distance, -3.0f);
    EXPECT_FALSE(hit({2, -3, 1}, Vectors::Down, false));
    EXPECT_FALSE(hit({2, -3, 1}, Vectors::Up, true));
    // The weights 3/4 and 3/4 add up to more than 1, so the point lies outside.
    EXPECT_FALSE(hit({3, 3, 3}, Vectors::Down, false));
}

TEST(GeometryTest, FindsWhereARayComesClosest) {
    const Ray ray(Vectors::Zero, Vectors::Forward);
    float along = 0.0f;
    float squared = 0.0f;
    Vector3 onRay;
    EXPECT_EQ(MathfUtils::ClosestPtSegmentRay({-1, 2, 5}, {3, 2, 5}, ray, squared, along, onRay), Vector3(0, 2, 5));
    EXPECT_NEAR(squared, 4.0f, Tolerance);

    EXPECT_TRUE(MathfUtils::IntersectRaySphere(ray, {0, 0, 5}, 1.0f, along, onRay));
    EXPECT_EQ(along, 4.0f);
    EXPECT_FALSE(MathfUtils::IntersectRaySphere(ray, {0, 0, -5}, 1.0f, along, onRay));
    // This sphere is missed by the ray, so the answer is the point of the ray nearest to its
    // centre.
    MathfUtils::ClosestPtRaySphere(ray, {0, 3, 5}, 1.0f, along, onRay);
    EXPECT_EQ(onRay, Vector3(0, 0, 5));
}

using RandomPointTest = EngineTest;

TEST_F(RandomPointTest, StaysInsideTheRing) {
    for (int i = 0; i < 100; ++i) {
        const Vector3 point = RandomUtils::InsideRingXZ({2.0f, 3.0f});
        // 2.5 give or take 0.5 is the ring from radius 2 to 3.
        EXPECT_NEAR(Length(point), 2.5f, 0.5f + Tolerance);
        EXPECT_EQ(point.y, 0.0f);
    }
}

}  // namespace
}  // namespace switchback
