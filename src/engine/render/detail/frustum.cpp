/*
 * Turns a projection matrix into six inward-facing planes and tests boxes and points against them
 * by looking for one plane that has everything on its outer side.
 */
#include "engine/render/detail/frustum.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace switchback {

Frustum::Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] - rows[2], rows[3] + rows[2]};
    for (Vector4& plane : _planes) {
        plane /= std::max(glm::length(Vector3(plane)), NegligibleLength);
    }
}

bool Frustum::Touches(const SlopedBox& box) const {
    return std::ranges::none_of(_planes, [&](const Vector4& plane) {
        // Raising y by slope.x for each unit of x adds plane.y * slope.x to the plane's x term,
        // and likewise for z.
        const Vector3 sheared(plane.x + plane.y * box.slope.x, plane.y, plane.z + plane.y * box.slope.y);
        return Dot(plane, Vector4(box.level.center, 1.0f)) + Dot(glm::abs(sheared), box.level.size) * 0.5f < 0.0f;
    });
}

bool Frustum::Excludes(std::span<const Vector3> points, float tolerance) const {
    return std::ranges::any_of(_planes, [&](const Vector4& plane) {
        return std::ranges::all_of(points,
                                   [&](Vector3 point) { return Dot(plane, Vector4(point, 1.0f)) <= tolerance; });
    });
}

void Frustum::OpenNearSide() {
    // Every point is at distance 1 from this plane, so Touches never rejects a box by it.
    _planes.back() = Vector4(0.0f, 0.0f, 0.0f, 1.0f);
}

}  // namespace switchback
