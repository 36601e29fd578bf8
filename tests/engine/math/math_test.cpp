/*
 * Checks the maths functions against values that can be worked out by hand: rotations, damping,
 * integer conversion, colours, curves, gradients, bounds and noise. Rotated vectors are compared
 * through Near, which allows for rounding, while results that must be exact use plain equality.
 */
#include <gtest/gtest.h>

#include "engine/math/bounds.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/matrix.h"
#include "engine/math/noise.h"
#include "support/pixels.h"

namespace switchback {
namespace {

testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    if (Distance(actual, expected) < 1e-3f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "got " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(RotationTest, FollowsTheLeftHandedConventions) {
    EXPECT_TRUE(Near(FromYaw(90) * Vectors::Forward, Vectors::Right));
    EXPECT_TRUE(Near(FromEuler(90, 0, 0) * Vectors::Forward, Vectors::Down));
    // Shows the order of the turns: the roll about z takes up to left, then the yaw takes left to
    // forward. The other way round, the result would be left.
    EXPECT_TRUE(Near(FromEuler(0, 90, 90) * Vectors::Up, Vectors::Forward));
    EXPECT_TRUE(Near(ToEuler(LookRotation({-1, 0, 0})), {0, 270, 0}));
    EXPECT_NEAR(SignedAngle(Vectors::Forward, Vectors::Left, Vectors::Up), -90, 1e-4f);
}

TEST(RotationTest, EulerAnglesReadBackWithinOneTurn) {
    // Angles come back from 0 up to 360. At a pitch of 90, yaw and roll turn about the same axis,
    // so only 50 - 20 = 30 can be recovered and roll reads as 0. A pitch of 120 reads back as 60
    // with the other two turned by 180.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                                 {{-10, -20, -30}, {350, 340, 330}},
                                                 {{0, 360, 0}, {0, 0, 0}},
                                                 {{90, 50, 20}, {90, 30, 0}},
                                                 {{120, 0, 0}, {60, 180, 180}}};
    for (const auto& [given, expected] : cases) {
        EXPECT_TRUE(Near(ToEuler(FromEuler(given)), expected));
    }
}

TEST(RotationTest, TurnsTheShortWayAndStopsAtTheTarget) {
    // The short way from 10 to 300 is 70 degrees backwards, so a step of 30 ends at -20, which is
    // 340.
    EXPECT_TRUE(Near(ToEuler(RotateTowards(FromYaw(10), FromYaw(300), 30)), {0, 340, 0}));
    EXPECT_EQ(RotateTowards(FromYaw(10), FromYaw(20), 30), FromYaw(20));
    EXPECT_TRUE(Near(RotationBetween(Vectors::Up, Vectors::Down) * Vectors::Up, Vectors::Down));
}

TEST(MathTest, DegenerateInputMakesNoNaN) {
    EXPECT_EQ(Normalized(Vectors::Zero), Vectors::Zero);
    EXPECT_EQ(LookRotation(Vectors::Zero), IdentityRotation);
    EXPECT_TRUE(Near(LookRotation(Vectors::Up) * Vectors::Forward, Vectors::Up));
    EXPECT_EQ(AngleBetween(Vectors::Zero, -Vectors::One), 0);
    EXPECT_EQ(ProjectOnPlane(Vectors::One, Vectors::Zero), Vectors::One);
    // A scale of zero leaves a matrix without an inverse, and the answer is all zeros instead of a
    // division by zero.
    EXPECT_EQ(Inverse(ComposeMatrix(Vectors::One, IdentityRotation, Vectors::Zero)), Matrix4(0.0f));
    EXPECT_EQ(Repeat(3, 0), 0);
    float velocity = 2;
    // With no time passed, neither the value nor the velocity may change.
    EXPECT_EQ(SmoothDamp(1, 1, velocity, 0, Infinity, 0), 1);
    EXPECT_EQ(velocity, 2);
}

TEST(MathTest, DampingArrivesWithoutOvershootOrSpeeding) {
    float position = 0;
    float velocity = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // The speed limit of 4 over a frame of 0.02 allows at most 0.08 per step.
        const float next = SmoothDamp(position, 10, velocity, 0.2f, 4, 0.02f);
        ASSERT_LE(next, 10);
        ASSERT_LE(next - position, 4 * 0.02f + 1e-4f);
        position = next;
    }
    EXPECT_NEAR(position, 10, 1e-3f);
}

TEST(MathTest, IntegerSlipsThrowOrSaturate) {
    constexpr int Largest = std::numeric_limits<int>::max();
    // Halves go to the even neighbour: 2.5 to 2 and -3.5 to -4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(TruncateToInt(2147483647.5), Largest);
    EXPECT_THROW(TruncateToInt(std::nan("")), std::overflow_error);
    // This is one more than the largest 64-bit integer.
    EXPECT_THROW(TruncateToInt<std::int64_t>(0x1p63), std::overflow_error);
    EXPECT_THROW(CheckedAdd(Largest, 1), std::overflow_error);
    EXPECT_EQ(SaturatingMultiply(Largest, -2), -Largest - 1);
    EXPECT_EQ(SaturateToInt(Infinity), Largest);
}

TEST(ColorTest, SurvivesHsvAndHexRoundTrips) {
    for (const char* text : {"#FF8000FF", "#12C8347F", "#3040F000", "#808080FF", "#F010A0FF"}) {
        const Color color = ParseHexColor(text).value();
        EXPECT_EQ(FormatHexColor(FromHsv(ToHsv(color), color.a)), text);
    }
    EXPECT_EQ(ParseHexColor("f00"), Colors::Red);
    // The signs in the last text must be refused, although a general number parser would accept
    // them.
    for (const char* text : {"", "#12345", "#12G", "#-1-1-1"}) {
        EXPECT_FALSE(ParseHexColor(text)) << text;
    }
}

TEST(CurveTest, InterpolatesStepsAndWraps) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {2, 1}}).Evaluate(0.5f), 0.15625f);
    // An infinite slope out of a key makes a step, so 3 holds until the next key.
    EXPECT_EQ(Curve({{0, 3, 0, Infinity}, {1, 5}}).Evaluate(0.9f), 3);

    const Curve line = Curve::Linear(1, 0, 3, 4);
    // The line rises by 2 per unit from 1 to 3. Beyond the end it holds 4; looping takes 3.5 to
    // 1.5, which gives 1, and ping-pong reflects it to 2.5, which gives 3.
    EXPECT_EQ(line.Evaluate(3.5f), 4);
    EXPECT_FLOAT_EQ(Curve(line.Keys(), CurveWrap::Loop).Evaluate(3.5f), 1);
    EXPECT_FLOAT_EQ(Curve(line.Keys(), CurveWrap::PingPong).Evaluate(3.5f), 3);
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsBeyondThem) {
    // The keys are given out of order and have to be sorted before blending.
    const Gradient gradient({{0.75f, Colors::White}, {0.25f, Colors::Black}});
    EXPECT_EQ(gradient.Evaluate(0), Colors::Black);
    EXPECT_EQ(gradient.Evaluate(0.5f), Colors::Gray);
    EXPECT_EQ(gradient.Evaluate(2), Colors::White);
}

TEST(BoundsTest, FollowsTransforms) {
    const Bounds box{{0, 0, 5}, {2, 2, 4}};
    // The yaw carries the centre from z to x and swaps the box's extents along those axes; the
    // move then adds 1 to y.
    const Bounds turned = box.Transformed(ComposeMatrix(Vectors::Up, FromYaw(90), Vectors::One));
    EXPECT_TRUE(Near(turned.center, {5, 1, 0}));
    EXPECT_TRUE(Near(turned.size, {4, 2, 2}));
}

TEST(NoiseTest, VariesSmoothlyAcrossZero) {
    // The bounds start the wrong way round so that samples can narrow them from the first on. The
    // walk crosses zero, where rounding towards zero instead of down would show as a jump, and the
    // final spread rules out a constant.
    float lowest = 1;
    float highest = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        const float value = PerlinNoise(x, x * 0.3f);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, x * 0.3f), 0.02f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GT(highest - lowest, 0.4f);
}

}  // namespace
}  // namespace switchback
