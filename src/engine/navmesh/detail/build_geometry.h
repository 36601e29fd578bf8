#pragma once

#include <glm/common.hpp>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/navmesh/nav_mesh_source.h"

namespace switchback {

/// The sources of a build, measured once.
struct BuildGeometry {
    explicit BuildGeometry(std::span<const NavMeshSource> sources);

    struct Triangle {
        Vector3 Min() const { return glm::min(a, glm::min(b, c)); }
        Vector3 Max() const { return glm::max(a, glm::max(b, c)); }

        Vector3 a, b, c;
        Vector3 normal;
        int area;
        bool isPatch;
    };

    /// A solid or a patch.
    struct Shape {
        NavMeshSource::Kind kind;
        std::span<const Triangle> triangles;
        Vector3 min, max;
    };

    std::vector<Triangle> triangles;  ///< Without degenerate ones.
    std::vector<Shape> shapes;
    Vector3 min, max;  ///< Around all triangles; inside out when there are none.
};

}  // namespace switchback
