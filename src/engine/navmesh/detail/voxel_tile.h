#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/navmesh/detail/build_geometry.h"
#include "engine/navmesh/detail/cutout.h"
#include "engine/navmesh/nav_mesh_settings.h"

class dtNavMesh;
struct rcCompactHeightfield;

namespace switchback {

/// The walkable voxels of one square of a mesh. They are kept, so that carving only has to redo the polygons.
class VoxelTile {
public:
    /// What a tile is made from: all that touches its square or the margin around it.
    struct Input {
        std::vector<const BuildGeometry::Triangle*> triangles;
        std::vector<const BuildGeometry::Shape*> shapes;
    };

    static float Size(const NavAgentType& agent);

    /// How far beyond its square a tile looks, so that its edges meet those of its neighbours.
    static float Margin(const NavAgentType& agent);

    /// `corner` is the square's least x and z; nothing outside `min` to `max` becomes walkable.
    VoxelTile(const NavAgentType& agent, const Vector3& corner, const Vector3& min, const Vector3& max,
              const Input& input);
    ~VoxelTile();

    /// Puts the tile's polygons into the mesh, in place of those it had there.
    void Install(dtNavMesh& mesh, int column, int row, std::span<const Cutout> cutouts);

private:
    void HollowOut(const BuildGeometry::Shape& solid);
    void Paint(const BuildGeometry::Shape& patch);
    void Carve(const Cutout& cutout);

    const NavAgentType& _agent;
    std::unique_ptr<rcCompactHeightfield> _voxels;
    std::vector<unsigned char> _uncarvedAreas;
};

}  // namespace switchback
