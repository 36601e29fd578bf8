#pragma once

#include "engine/math/vector.h"

namespace switchback {

/// The upright shape that an obstacle cuts out of the meshes: a rectangle grown by a radius, so that both a box and
/// a cylinder are one.
struct Cutout {
    /// How far a point lies from the outline on the ground plane; 0 or less inside.
    float GroundDistance(const Vector3& point) const {
        const Vector2 offset(point.x - center.x, point.z - center.z);
        const Vector2 local(Dot(offset, right), Dot(offset, Vector2(-right.y, right.x)));
        return Length(Max(Abs(local) - halfSize, Vector2())) - radius;
    }

    /// Half the size of the enclosing axis-aligned box.
    Vector3 Extents() const {
        const Vector2 along = Abs(right);
        return {along.x * halfSize.x + along.y * halfSize.y + radius, halfHeight,
                along.y * halfSize.x + along.x * halfSize.y + radius};
    }

    Vector3 center{0.0f};
    Vector2 right{1.0f, 0.0f};  ///< The rectangle's first axis, as x and z.
    Vector2 halfSize{0.0f};
    float radius = 0.0f;
    float halfHeight = 0.0f;
};

}  // namespace switchback
