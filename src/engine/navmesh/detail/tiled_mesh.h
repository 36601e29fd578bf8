#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/navmesh/detail/ground_surface.h"
#include "engine/navmesh/detail/voxel_tile.h"
#include "engine/navmesh/nav_mesh_filter.h"

namespace switchback {

/// A point on a mesh, at the height of its polygon.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vector3 position{0.0f};
};

dtQueryFilter ToDetourFilter(const NavMeshFilter& filter);

/// The navigation mesh of one agent type, in tiles that are rebuilt when an obstacle on them changes.
class TiledMesh {
public:
    /// Builds the part of the geometry that lies in the box from `min` to `max`.
    TiledMesh(const NavAgentType& agent, const BuildGeometry& geometry, Vector3 min, Vector3 max,
              const std::map<int, Cutout>& cutouts);
    TiledMesh(const TiledMesh&) = delete;
    TiledMesh& operator=(const TiledMesh&) = delete;

    /// Marks the tiles under a cutout that has appeared or gone.
    void Invalidate(const Cutout& cutout);

    /// Rebuilds the marked tiles. A mesh that nobody uses is never asked to, and so costs nothing.
    void Refresh(const std::map<int, Cutout>& cutouts);

    std::optional<MeshPoint> Nearest(const Vector3& position, float reach, const dtQueryFilter& filter) const;

    /// A point of the mesh, moved up or down onto the real ground.
    Vector3 OnGround(const Vector3& point) const;

    /// No two points of a polygon lie further apart on the ground plane.
    float LongestPolygon() const;

    const dtNavMesh& Polygons() const { return _polygons; }
    dtNavMeshQuery& Query() { return _query; }

private:
    void InitializeDetour();
    void Voxelize(const BuildGeometry& geometry, const Vector3& min, const Vector3& max);

    template <typename Visit>
    void ForTilesUnder(const Cutout& cutout, Visit visit) const;

    NavAgentType _agent;
    GroundGrid _grid;
    GroundSurface _ground;
    std::vector<std::unique_ptr<VoxelTile>> _tiles;  ///< Null where there is no geometry.
    std::set<int> _staleTiles;

    dtNavMesh _polygons;
    dtNavMeshQuery _query;
};

}  // namespace switchback
