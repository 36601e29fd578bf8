#pragma once

#include "engine/math/bounds.h"

namespace switchback::RandomUtils {

/// A point on the ground between two radii (inner in x, outer in y), evenly spread over the ring's area.
Vector3 InsideRingXZ(Vector2 minMaxRadius);
Vector3 InsideBounds(const Bounds& bounds);
/// At the height of the box's centre.
Vector3 InsideBoundsXZ(const Bounds& bounds);

}  // namespace switchback::RandomUtils
