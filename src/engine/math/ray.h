#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace switchback {

struct Ray {
    Vector3 origin;
    Vector3 direction;  ///< Of unit length, or zero.

    Ray() = default;
    Ray(Vector3 from, Vector3 along) : origin(from), direction(Normalized(along)) {}

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p for which Dot(normal, p) + offset is 0.
struct Plane {
    Vector3 normal = Vectors::Up;
    float offset = 0.0f;

    Plane() = default;
    Plane(Vector3 facing, Vector3 point) : normal(Normalized(facing)), offset(-Dot(normal, point)) {}

    /// Positive on the side that the normal points to.
    float SignedDistance(Vector3 point) const { return Dot(normal, point) + offset; }

    /// The distance along the ray; nothing when the ray is parallel or the plane is not ahead of its origin.
    std::optional<float> Raycast(const Ray& ray) const {
        const float approach = -Dot(normal, ray.direction);
        if (Approximately(approach, 0.0f)) {
            return std::nullopt;
        }
        const float distance = SignedDistance(ray.origin) / approach;
        return distance > 0.0f ? std::optional(distance) : std::nullopt;
    }
};

}  // namespace switchback
