#pragma once

#include "engine/math/vector.h"

namespace switchback {

/// A rectangle given by its lower left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect FromMinMax(Vector2 minimum, Vector2 maximum) {
        return {minimum.x, minimum.y, maximum.x - minimum.x, maximum.y - minimum.y};
    }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return PointAt({0.5f, 0.5f}); }
    constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }

    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    constexpr Vector2 PointAt(Vector2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }

    /// The left and lower edges are inside, the other two are not.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vector2 low = switchback::Max(Min(), other.Min());
        return FromMinMax(low, switchback::Max(low, switchback::Min(Max(), other.Max())));
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace switchback
