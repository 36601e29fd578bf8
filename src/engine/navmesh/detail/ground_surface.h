#pragma once

#include <optional>
#include <vector>

#include "engine/navmesh/detail/build_geometry.h"
#include "engine/navmesh/detail/ground_grid.h"

namespace switchback {

/// The exact height of the ground. A mesh's polygons only come near it: they are made from voxels and simplified.
class GroundSurface {
public:
    GroundSurface() = default;
    GroundSurface(const BuildGeometry& geometry, const Vector3& min, const Vector3& max);

    /// The highest ground within `reach` above or below the point.
    std::optional<float> HeightNear(const Vector3& point, float reach) const;

private:
    GroundGrid _grid;
    std::vector<BuildGeometry::Triangle> _triangles;
    std::vector<std::vector<int>> _trianglesByCell;
};

}  // namespace switchback
