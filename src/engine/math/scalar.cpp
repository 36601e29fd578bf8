/*
 * Eases, compares, wraps and damps single numbers. Angles build on Repeat by way of DeltaAngle,
 * and damping runs along the x axis of the Vector3 spring, so that one implementation serves both.
 */
#include "engine/math/scalar.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/vector.h"

namespace switchback {

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

bool Approximately(float a, float b) {
    constexpr float RelativeTolerance = 1e-6f;
    // Keeps 0 equal to 0: the relative tolerance is 0 there, and the test is a strict one.
    constexpr float SmallestTolerance = 8.0f * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(RelativeTolerance * std::max(std::abs(a), std::abs(b)), SmallestTolerance);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length) {
    if (length == 0.0f) {
        return 0.0f;
    }
    // Floor rounds down, so -30 in a length of 360 becomes -30 + 360 = 330; the clamp catches
    // rounding at the ends.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With length 3, value 4 gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    // From 10 to 350 the turn is 340, which becomes -20.
    return turn > 180.0f ? turn - 360.0f : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    Vector3 lineVelocity(velocity, 0.0f, 0.0f);
    const Vector3 result = SmoothDamp(Vector3(current, 0.0f, 0.0f), Vector3(target, 0.0f, 0.0f), lineVelocity,
                                      smoothTime, maxSpeed, deltaTime);
    velocity = lineVelocity.x;
    return result.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // The target moves to within half a turn of `current`, so the result may leave 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

void detail::ThrowIntegerOverflow() {
    throw std::overflow_error("The number does not fit its integer type");
}

}  // namespace switchback
