#pragma once

#include "engine/physics/geometry/collider_shape.h"

namespace switchback {

/// Where a ray or a moving capsule first meets a shape.
struct ShapeHit {
    float distance = 0.0f;
    Vector3 point;   ///< On the shape.
    Vector3 normal;  ///< Away from the shape.
};

/// A ray that starts inside a shape, or behind a face of a surface, does not hit it.
std::optional<ShapeHit> Raycast(const ColliderShape& shape, const Ray& ray, float maxDistance);

/// A capsule that already touches the shape hits it at once, unless it is moving away or alongside.
std::optional<ShapeHit> Sweep(const ColliderShape& shape, const Capsule& capsule, Vector3 direction, float maxDistance);

/// The shortest move that takes the capsule out of its deepest overlap with the shape; zero when there is none.
Vector3 WayOut(const ColliderShape& shape, const Capsule& capsule);

/// Touching counts. Two surfaces never overlap.
bool Overlaps(const ColliderShape& first, const ColliderShape& second);

/// Whether the shape comes within `radius` of the point.
bool Touches(const ColliderShape& shape, Vector3 point, float radius);

/// The point itself when it is inside.
Vector3 ClosestPoint(const ColliderShape& shape, Vector3 point);

}  // namespace switchback
