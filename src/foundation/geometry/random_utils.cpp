/*
 * Picks random points in a ring or a box with a separate uniform draw for each free coordinate.
 */
#include "foundation/geometry/random_utils.h"

#include "engine/math/quaternion.h"
#include "engine/math/random.h"

namespace switchback::RandomUtils {
namespace {

float Along(const Bounds& bounds, int axis) {
    return Random::Range(bounds.Min()[axis], bounds.Max()[axis]);
}

}  // namespace

Vector3 InsideRingXZ(Vector2 minMaxRadius) {
    if (Approximately(minMaxRadius, Vector2(0.0f))) {
        return Vectors::Zero;
    }
    // Area grows with the square of the radius, so the square is drawn evenly: radii 1 and 3 give
    // 1 to 9, whose middle, 5, is radius 2.24 rather than 2.
    const float squaredRadius = Random::Range(minMaxRadius.x * minMaxRadius.x, minMaxRadius.y * minMaxRadius.y);
    const float yaw = Random::Range(0.0f, 360.0f);
    return FromYaw(yaw) * Vectors::Forward * std::sqrt(squaredRadius);
}

Vector3 InsideBounds(const Bounds& bounds) {
    return {Along(bounds, 0), Along(bounds, 1), Along(bounds, 2)};
}

Vector3 InsideBoundsXZ(const Bounds& bounds) {
    return {Along(bounds, 0), bounds.center.y, Along(bounds, 2)};
}

}  // namespace switchback::RandomUtils
