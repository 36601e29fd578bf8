#pragma once

#include "engine/physics/collider.h"
#include "foundation/geometry/random_utils.h"

namespace switchback::ColliderExtender {

/// A point in or on the collider. Unless it is an unturned box, its surface gets more than its share.
inline Vector3 RandomPoint(const Collider& collider) {
    return collider.ClosestPoint(RandomUtils::InsideBounds(collider.WorldBounds()));
}

}  // namespace switchback::ColliderExtender
