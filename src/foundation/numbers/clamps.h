#pragma once

#include <concepts>
#include <type_traits>

namespace switchback {

/// A bound that converts to the clamped type without losing its fraction or its width: an int may bound a float, but
/// not the other way round.
template <class TBound, class T>
concept BoundOf = std::is_arithmetic_v<T> && std::same_as<std::common_type_t<T, TBound>, T>;

/// `value`, but no less than `minValue`. NaN passes through.
template <class T, BoundOf<T> TMin>
constexpr T RangeMin(T value, TMin minValue) {
    return value < static_cast<T>(minValue) ? static_cast<T>(minValue) : value;
}

/// `value`, but no more than `maxValue`. NaN passes through.
template <class T, BoundOf<T> TMax>
constexpr T RangeMax(T value, TMax maxValue) {
    return value > static_cast<T>(maxValue) ? static_cast<T>(maxValue) : value;
}

/// Clamps `value`. Unlike std::clamp it allows crossed bounds: the minimum is tested first.
template <class T, BoundOf<T> TMin, BoundOf<T> TMax>
constexpr T Range(T value, TMin minValue, TMax maxValue) {
    return value < static_cast<T>(minValue) ? static_cast<T>(minValue) : RangeMax(value, maxValue);
}

/// Whole-number ranges leave out their upper end.
template <std::integral T, BoundOf<T> TMin, BoundOf<T> TMax>
constexpr bool InRange(T value, TMin minInclusive, TMax maxExclusive) {
    return minInclusive <= value && value < maxExclusive;
}

/// Fractional ranges hold both their ends.
template <std::floating_point T, BoundOf<T> TMin, BoundOf<T> TMax>
constexpr bool InRange(T value, TMin minValue, TMax maxValue) {
    return static_cast<T>(minValue) <= value && value <= static_cast<T>(maxValue);
}

}  // namespace switchback
