#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace switchback {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180.0f;
inline constexpr float RadiansToDegrees = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp this accepts a minimum above the maximum; the minimum is tested first.
template <class T>
constexpr T Clamp(T value, T minimum, T maximum) {
    if (value < minimum) {
        return minimum;
    }
    return value > maximum ? maximum : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1, as in every other Lerp.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the ends, in 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Interpolates with a slow start and a slow end.
float SmoothStep(float from, float to, float t);

/// Equal to within about one part in a million.
bool Approximately(float a, float b);

float MoveTowards(float current, float target, float maxStep);

/// Wraps into 0..length, also from below zero; 0 when the length is 0.
float Repeat(float value, float length);

/// Runs from 0 up to `length` and back as `value` grows.
float PingPong(float value, float length);

/// The shortest signed turn between two angles in degrees, in (-180, 180].
float DeltaAngle(float from, float to);

/// One step of a critically damped spring that never overshoots. `velocity` carries its state from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

namespace detail {
[[noreturn]] void ThrowIntegerOverflow();
}  // namespace detail

/// Drops the fraction. Throws std::overflow_error when the value is not finite or does not fit, as do the three below.
template <std::integral T = int>
T TruncateToInt(double value) {
    const double whole = std::trunc(value);
    // The limit is a power of two, so it is exact even where the type's maximum is not.
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (!(whole >= static_cast<double>(std::numeric_limits<T>::min()) && whole < limit)) {
        detail::ThrowIntegerOverflow();
    }
    return static_cast<T>(whole);
}

/// Halves go to the even neighbour.
template <std::integral T = int>
T RoundToInt(double value) {
    return TruncateToInt<T>(std::nearbyint(value));
}

template <std::integral T = int>
T FloorToInt(double value) {
    return TruncateToInt<T>(std::floor(value));
}

template <std::integral T = int>
T CeilToInt(double value) {
    return TruncateToInt<T>(std::ceil(value));
}

/// Drops the fraction and stops at the type's limits instead of throwing; NaN gives 0.
template <std::integral T = int>
T SaturateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    return value >= static_cast<double>(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max()
                                                                       : static_cast<T>(value);
}

/// The Checked operations throw std::overflow_error.
template <std::integral T, std::integral From>
T CheckedCast(From value) {
    if (!std::in_range<T>(value)) {
        detail::ThrowIntegerOverflow();
    }
    return static_cast<T>(value);
}

template <std::integral T>
T CheckedAdd(T a, std::type_identity_t<T> b) {
    T result{};
    if (__builtin_add_overflow(a, b, &result)) {
        detail::ThrowIntegerOverflow();
    }
    return result;
}

template <std::integral T>
T CheckedSubtract(T a, std::type_identity_t<T> b) {
    T result{};
    if (__builtin_sub_overflow(a, b, &result)) {
        detail::ThrowIntegerOverflow();
    }
    return result;
}

template <std::integral T>
T CheckedMultiply(T a, std::type_identity_t<T> b) {
    T result{};
    if (__builtin_mul_overflow(a, b, &result)) {
        detail::ThrowIntegerOverflow();
    }
    return result;
}

/// The Saturating operations stop at the type's limits.
template <std::integral T, std::integral From>
constexpr T SaturatingCast(From value) {
    if (std::in_range<T>(value)) {
        return static_cast<T>(value);
    }
    return value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T result{};
    if (__builtin_add_overflow(a, b, &result)) {
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return result;
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T result{};
    if (__builtin_sub_overflow(a, b, &result)) {
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return result;
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T result{};
    if (__builtin_mul_overflow(a, b, &result)) {
        return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return result;
}

}  // namespace switchback
