#pragma once

#include <vector>

#include "engine/math/matrix.h"
#include "engine/math/vector.h"

namespace switchback {

/// One piece of geometry that a navigation mesh is built from.
struct NavMeshSource {
    /// A box around the origin of `placement`. One of height 0 also gives its area to the ground it lies on.
    static NavMeshSource Box(const Matrix4& placement, const Vector3& size, int area);

    enum class Kind {
        Surface,  ///< Any triangles.
        Solid,    ///< A closed convex shape: the ground inside it is not walkable.
        Patch,    ///< A flat quad, of two triangles that share their first and the first's last vertex.
    };

    /// In world space, three to a triangle; cross(b - a, c - a) points outwards.
    std::vector<Vector3> vertices;
    Kind kind = Kind::Surface;
    int area = 0;
};

}  // namespace switchback
