#pragma once

#include <array>
#include <span>

#include "engine/math/bounds.h"
#include "engine/math/matrix.h"

namespace switchback {

/// A box that is sheared upwards.
struct SlopedBox {
    Bounds level;
    Vector2 slope;  ///< How much it rises for each unit of x and of z from its centre.
};

/// The space that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix4& worldToClip);

    /// Lets the space go on for ever behind the eye.
    void OpenNearSide();

    /// May be true for a box that only comes close to a corner.
    bool Touches(const Bounds& box) const {
        for (const Vector4& plane : _planes) {
            const float reach =
                std::abs(plane.x) * box.size.x + std::abs(plane.y) * box.size.y + std::abs(plane.z) * box.size.z;
            if (plane.x * box.center.x + plane.y * box.center.y + plane.z * box.center.z + plane.w + reach * 0.5f <
                0.0f) {
                return false;
            }
        }
        return true;
    }

    bool Touches(const SlopedBox& box) const;

    /// Whether one side of the space has all the points outside it, or less than `tolerance` world units inside.
    bool Excludes(std::span<const Vector3> points, float tolerance) const;

    /// Facing inwards, of unit length: left, right, bottom, top, far, near.
    const std::array<Vector4, 6>& Planes() const { return _planes; }

private:
    std::array<Vector4, 6> _planes;  ///< They face inwards.
};

}  // namespace switchback
