/*
 * Turns the triangles around one tile into a Detour tile, in two stages. The constructor does the
 * lasting work once: it voxelizes, blanks out what cannot be ground, paints areas, shrinks the
 * ground by the agent's radius and saves the resulting areas. Install goes back to those saved
 * areas, carves the given cutouts and builds regions, outlines and polygons from them, so it can
 * be repeated with other cutouts. A step that fails in Recast or Detour throws.
 */
#include "engine/navmesh/detail/voxel_tile.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/navmesh/detail/ground_grid.h"
#include "engine/scene/errors.h"

namespace switchback {
namespace {

constexpr int TileCells = 48;
constexpr float CellHeight = 0.1f;

/// In cells, how far a polygon's edge may stray from the voxels.
constexpr float EdgeError = 1.1f;
// Counted as an area. Smaller patches of ground are dropped, unless they touch the tile's border,
// where they may go on in the next tile.
constexpr int SmallestRegionCells = 8;
constexpr int MergedRegionCells = 400;

// The polygons' heights only have to tell storeys apart; GroundSurface has the exact ones.
constexpr float HeightSampleSpacing = 2.0f;
constexpr float HeightError = 0.3f;

/// Keeps a length that is a whole number of cells from being rounded to the next.
constexpr float RoundingSlack = 1e-3f;

int RadiusCells(const NavAgentType& agent) {
    // Rounds up, so that no agent is let closer to a wall than its radius. The slack makes a
    // quotient of 3.0000002 give 3 cells and not 4.
    return static_cast<int>(std::ceil(agent.radius / agent.cellSize - RoundingSlack));
}

int MarginCells(const NavAgentType& agent) {
    // Erosion treats the outer edge of the voxels as a wall, so the margin has to be wider than
    // the radius or the tile itself would shrink. A radius of 0.5 with cells of 0.2 gives 3 cells,
    // a margin of 6 and a grid 48 + 12 = 60 cells wide.
    return RadiusCells(agent) + 3;
}

int HeightCells(float length) {
    // Rounds down, with slack for inexact division: 1.8 becomes 18 cells and 0.35 becomes 3.
    return static_cast<int>(length / CellHeight + RoundingSlack);
}

/// Recast keeps area 0 for what is not walkable.
unsigned char VoxelArea(int area) {
    return static_cast<unsigned char>(area + 1);
}

void Require(bool succeeded) {
    if (!succeeded) {
        throw Error("A tile of a navigation mesh could not be built.");
    }
}

// Lets a unique_ptr return an object through the free function that belongs to its Recast
// allocator.
template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* data) const { Free(data); }
};

template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

/// Calls `visit(floor, area)` for the walkable voxels in the columns that a box touches.
template <typename Visit>
void ForFloors(rcCompactHeightfield& voxels, const Vector3& min, const Vector3& max, Visit visit) {
    // Recast also numbers its columns row by row, so a cell of this grid can index them directly.
    const GroundGrid grid{{voxels.bmin[0], voxels.bmin[1], voxels.bmin[2]}, voxels.cs, voxels.width, voxels.height};
    grid.ForCellsTouching(min, max, [&](int cell) {
        const rcCompactCell& column = voxels.cells[cell];
        for (unsigned span = column.index; span < column.index + column.count; ++span) {
            if (voxels.areas[span] != RC_NULL_AREA) {
                const Vector3 offset(voxels.cs / 2, voxels.spans[span].y * voxels.ch, voxels.cs / 2);
                // The area is passed by reference, so a visitor can write to it to change or blank
                // the voxel. The point is the middle of the cell's floor: a span at 12 lies 1.2
                // above the bottom of the grid.
                visit(grid.Corner(cell) + offset, voxels.areas[span]);
            }
        }
    });
}

void Voxelize(const NavAgentType& agent, const Vector3& min, const Vector3& max, const VoxelTile::Input& input,
              rcCompactHeightfield& voxels) {
    rcContext context(false);
    const int cells = TileCells + 2 * MarginCells(agent);
    const int height = HeightCells(agent.height);
    const int climb = HeightCells(agent.climb);
    // The slack admits slopes exactly at the limit: for 45 degrees the least upward component is
    // about 0.706 and not 0.707.
    const float leastUpward = std::cos(glm::radians(agent.slope)) - RoundingSlack;

    rcHeightfield solid;
    Require(rcCreateHeightfield(&context, solid, cells, cells, &min.x, &max.x, agent.cellSize, CellHeight));
    for (const BuildGeometry::Triangle* triangle : input.triangles) {
        // Steep triangles are voxelized too, as unwalkable, because they still block the way and
        // take up headroom.
        const unsigned char area = triangle->normal.y >= leastUpward ? VoxelArea(triangle->area) : RC_NULL_AREA;
        Require(rcRasterizeTriangle(&context, &triangle->a.x, &triangle->b.x, &triangle->c.x, area, solid, climb));
    }
    // This filter can make a low step walkable, so it comes before the two that take away ledges
    // and places without headroom.
    rcFilterLowHangingWalkableObstacles(&context, climb, solid);
    rcFilterLedgeSpans(&context, height, climb, solid);
    rcFilterWalkableLowHeightSpans(&context, height, solid);
    Require(rcBuildCompactHeightfield(&context, height, climb, solid, voxels));
}

// The description only borrows the arrays of both meshes, which have to live until the tile's data
// is made. The caller adds the tile's column and row.
dtNavMeshCreateParams Describe(const NavAgentType& agent, const rcPolyMesh& polygons, const rcPolyMeshDetail& heights) {
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = heights.meshes;
    tile.detailVerts = heights.verts;
    tile.detailVertsCount = heights.nverts;
    tile.detailTris = heights.tris;
    tile.detailTriCount = heights.ntris;
    tile.walkableHeight = agent.height;
    tile.walkableRadius = agent.radius;
    tile.walkableClimb = agent.climb;
    tile.cs = polygons.cs;
    tile.ch = polygons.ch;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    return tile;
}

}  // namespace

float VoxelTile::Size(const NavAgentType& agent) {
    return TileCells * agent.cellSize;
}

float VoxelTile::Margin(const NavAgentType& agent) {
    return MarginCells(agent) * agent.cellSize;
}

VoxelTile::VoxelTile(const NavAgentType& agent, const Vector3& corner, const Vector3& min, const Vector3& max,
                     const Input& input)
    : _agent(agent), _voxels(std::make_unique<rcCompactHeightfield>()) {
    const float margin = Margin(agent);
    const Vector3 low(corner.x - margin, min.y, corner.z - margin);
    const Vector3 high(corner.x + Size(agent) + margin, max.y, corner.z + Size(agent) + margin);
    Voxelize(agent, low, high, input, *_voxels);

    // Tiles at the rim reach past the build box. Ground outside it is blanked before the erosion,
    // which then keeps agents a radius away from the box's sides as well.
    if (low.x < min.x || low.z < min.z || high.x > max.x || high.z > max.z) {
        ForFloors(*_voxels, low, high, [&](const Vector3& floor, unsigned char& area) {
            if (floor.x < min.x || floor.z < min.z || floor.x > max.x || floor.z > max.z) {
                area = RC_NULL_AREA;
            }
        });
    }
    // Shapes apply in the order of the list, so where two patches overlap the later one decides
    // the area.
    for (const BuildGeometry::Shape* shape : input.shapes) {
        if (shape->kind == NavMeshSource::Kind::Solid) {
            HollowOut(*shape);
        } else {
            Paint(*shape);
        }
    }

    rcContext context(false);
    // Done once, before any carving; cutouts therefore have to add the radius themselves.
    Require(rcErodeWalkableArea(&context, RadiusCells(agent), *_voxels));
    _uncarvedAreas.assign(_voxels->areas, _voxels->areas + _voxels->spanCount);
}

VoxelTile::~VoxelTile() = default;

void VoxelTile::HollowOut(const BuildGeometry::Shape& solid) {
    // Only the faces were voxelized, so a solid with headroom inside would hold an island of ground.
    if (solid.max.y - solid.min.y < _agent.height / 2) {
        return;
    }
    ForFloors(*_voxels, solid.min, solid.max, [&](const Vector3& floor, unsigned char& area) {
        const Vector3 chest = floor + Vector3(0.0f, _agent.height / 2, 0.0f);
        const auto behind = [&](const BuildGeometry::Triangle& face) {
            return Dot(chest - face.a, face.normal) <= 0.0f;
        };
        // A point behind the planes of all faces is inside a convex solid. For a crate from 0 to 2
        // and an agent 1.8 high, a floor at 0.1 has its chest at 1.0 and is blanked, while the top
        // has its chest at 2.9 and stays ground.
        if (chest.y < solid.max.y && std::ranges::all_of(solid.triangles, behind)) {
            area = RC_NULL_AREA;
        }
    });
}

void VoxelTile::Paint(const BuildGeometry::Shape& patch) {
    const BuildGeometry::Triangle& first = patch.triangles.front();
    // Takes the patch for a four-sided one split in two: triangles a b c and a c d give the
    // outline a b c d. At least one triangle is required.
    const std::array<Vector3, 4> outline = {first.a, first.b, first.c, patch.triangles.back().c};
    rcContext context(false);
    // The height range is widened by the climb at both ends, to catch floors that lie slightly off
    // the patch.
    rcMarkConvexPolyArea(&context, &outline[0].x, outline.size(), patch.min.y - _agent.climb,
                         patch.max.y + _agent.climb, VoxelArea(first.area), *_voxels);
}

void VoxelTile::Carve(const Cutout& cutout) {
    const Vector3 reach = cutout.Extents() + _agent.radius;
    // Floors further down leave room to walk underneath. For a cutout from 2 to 4 and an agent 1.8
    // high the limit is 0.2, so a floor at 0 stays walkable.
    const float lowestFloor = cutout.center.y - cutout.halfHeight - _agent.height;
    // A voxel's floor lies up to a cell above the ground it stands for.
    const float highestFloor = cutout.center.y + cutout.halfHeight + CellHeight;
    ForFloors(*_voxels, cutout.center - reach, cutout.center + reach, [&](const Vector3& floor, unsigned char& area) {
        if (floor.y > lowestFloor && floor.y < highestFloor && cutout.GroundDistance(floor) < _agent.radius) {
            area = RC_NULL_AREA;
        }
    });
}

void VoxelTile::Install(dtNavMesh& mesh, int column, int row, std::span<const Cutout> cutouts) {
    // The old tile has to go first, since Detour does not add one to an occupied place. If there
    // is none the call fails harmlessly. The early returns below then leave the place empty, which
    // is right for a tile without ground.
    mesh.removeTile(mesh.getTileRefAt(column, row, 0), nullptr, nullptr);
    if (_uncarvedAreas.empty()) {
        return;
    }
    // Undoes the previous carving, so ground comes back where a cutout has gone.
    std::ranges::copy(_uncarvedAreas, _voxels->areas);
    for (const Cutout& cutout : cutouts) {
        Carve(cutout);
    }

    rcContext context(false);
    rcContourSet outlines;
    rcPolyMesh polygons;
    Require(rcBuildDistanceField(&context, *_voxels));
    // The margin is left out of the regions, so the polygons end at the tile's own border and can
    // join those of its neighbours. Needs the distance field from the step before.
    Require(rcBuildRegions(&context, *_voxels, MarginCells(_agent), SmallestRegionCells, MergedRegionCells));
    Require(rcBuildContours(&context, *_voxels, EdgeError, 0, outlines));
    if (outlines.nconts == 0) {
        return;
    }
    Require(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
    if (polygons.npolys == 0) {
        return;
    }
    const Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> heights(rcAllocPolyMeshDetail());
    Require(rcBuildPolyMeshDetail(&context, polygons, *_voxels, HeightSampleSpacing, HeightError, *heights));

    for (int i = 0; i < polygons.npolys; ++i) {
        // Takes back the shift by one that the voxels need: voxel area 3 becomes area 2 with flag
        // 4, the form that the query filter expects.
        polygons.areas[i] -= VoxelArea(0);
        polygons.flags[i] = static_cast<unsigned short>(1u << polygons.areas[i]);
    }
    dtNavMeshCreateParams tile = Describe(_agent, polygons, *heights);
    tile.tileX = column;
    tile.tileY = row;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    // With this flag the mesh owns the data once the tile is added, and frees it on removal. After
    // a failure it still belongs to this method, which frees it before throwing.
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added) {
        dtFree(data);
    }
    Require(added);
}

}  // namespace switchback
