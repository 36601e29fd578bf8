#pragma once

#include <span>

#include "engine/physics/geometry/primitives.h"

namespace switchback {

/// The smallest convex body around the points, with its triangles facing outwards.
TriangleMesh ConvexHullOf(std::span<const Vector3> points);

/// Whether the convex hulls of two sets of points, neither empty, come within `reach` of each other.
bool HullsAreWithin(std::span<const Vector3> first, std::span<const Vector3> second, float reach);

}  // namespace switchback
