/*
 * Cuts the build box into square tiles, voxelizes each one that has triangles, and keeps a Detour
 * mesh in step with the obstacles carved out of it. Construction marks the new tiles as stale and
 * installs them at once. Later changes take two steps: Invalidate marks tiles under a cutout, and
 * Refresh, given the full set of present cutouts, installs the marked ones again. Until Refresh
 * runs, queries still see the old ground.
 */
#include "engine/navmesh/detail/tiled_mesh.h"

#include <bit>
#include <glm/vector_relational.hpp>
#include <numbers>
#include <utility>

#include "engine/scene/errors.h"

namespace switchback {
namespace {

/// A polygon's reference has this many bits for its tile and its place in that tile.
constexpr int ReferenceBits = 22;
// With this many tiles, 22 - 14 = 8 bits are left for polygons, which is 256 in each tile.
constexpr int MostTiles = 1 << 14;
constexpr int SearchNodes = 16384;

/// Keeps ground that lies exactly on the floor or the ceiling of the build inside it.
constexpr float HeightSlack = 0.01f;

/// Most nearest-point queries end close by, so the search starts small and widens by a factor.
constexpr float FirstSearchReach = 1.0f;
constexpr float SearchGrowth = 4.0f;
// A power of the growth factor, so the widening 1, 4, 16, 64, 256, 1024, 4096 ends exactly here.
constexpr float WidestSearchReach = 4096.0f;

}  // namespace

dtQueryFilter ToDetourFilter(const NavMeshFilter& filter) {
    dtQueryFilter result;
    // Works because each polygon carries a single flag, the bit of its area number, so a mask of
    // areas is also a mask of flags.
    result.setIncludeFlags(static_cast<unsigned short>(filter.AreaMask()));
    for (int area = 0; area < NavMeshSettings::MostAreas; ++area) {
        result.setAreaCost(area, filter.AreaCost(area));
    }
    return result;
}

TiledMesh::TiledMesh(const NavAgentType& agent, const BuildGeometry& geometry, Vector3 min, Vector3 max,
                     const std::map<int, Cutout>& cutouts)
    : _agent(agent) {
    min = glm::max(min, geometry.min) - Vector3(0.0f, HeightSlack, 0.0f);
    max = glm::min(max, geometry.max) + Vector3(0.0f, HeightSlack, 0.0f);
    if (glm::all(glm::lessThan(min, max))) {
        const Vector3 tiles = glm::ceil((max - min) / VoxelTile::Size(agent));
        // Checked before the grid and the voxels take up any memory.
        if (tiles.x * tiles.z > MostTiles) {
            throw ArgumentOutOfRangeError("The level is too large for a navigation mesh.");
        }
        _grid = GroundGrid::Covering(min, max, VoxelTile::Size(agent));
        _ground = GroundSurface(geometry, min, max);
        Voxelize(geometry, min, max);
    }
    InitializeDetour();
    Refresh(cutouts);
}

void TiledMesh::InitializeDetour() {
    // Rounding up to a power of two shares out the reference bits evenly: 300 tiles become 512,
    // with room for 8192 polygons each. A count of 0 becomes 1, so an empty grid still gives
    // Detour a layout.
    const unsigned tileCapacity = std::bit_ceil(static_cast<unsigned>(_grid.CellCount()));
    dtNavMeshParams layout{};
    std::copy_n(&_grid.origin.x, 3, layout.orig);
    layout.tileWidth = layout.tileHeight = _grid.cellSize;
    layout.maxTiles = static_cast<int>(tileCapacity);
    layout.maxPolys = static_cast<int>((1u << ReferenceBits) / tileCapacity);
    if (dtStatusFailed(_polygons.init(&layout)) || dtStatusFailed(_query.init(&_polygons, SearchNodes))) {
        throw Error("A navigation mesh could not be set up.");
    }
}

void TiledMesh::Voxelize(const BuildGeometry& geometry, const Vector3& min, const Vector3& max) {
    const float margin = VoxelTile::Margin(_agent);
    std::vector<VoxelTile::Input> inputs(_grid.CellCount());
    for (const BuildGeometry::Triangle& triangle : geometry.triangles) {
        // A triangle near a border goes to several tiles, since each tile also voxelizes a margin
        // of its neighbours' ground. The inputs point into the geometry and are needed just until
        // the tiles are built.
        _grid.ForCellsTouching(triangle.Min() - margin, triangle.Max() + margin,
                               [&](int tile) { inputs[tile].triangles.push_back(&triangle); });
    }
    for (const BuildGeometry::Shape& shape : geometry.shapes) {
        _grid.ForCellsTouching(shape.min - margin, shape.max + margin,
                               [&](int tile) { inputs[tile].shapes.push_back(&shape); });
    }

    _tiles.resize(inputs.size());
    for (int tile = 0; tile < _grid.CellCount(); ++tile) {
        if (!inputs[tile].triangles.empty()) {
            _tiles[tile] = std::make_unique<VoxelTile>(_agent, _grid.Corner(tile), min, max, inputs[tile]);
            _staleTiles.insert(tile);
        }
    }
}

template <typename Visit>
void TiledMesh::ForTilesUnder(const Cutout& cutout, Visit visit) const {
    // One cell more than is carved: a tile's edge also depends on the cells just across it.
    const Vector3 reach = cutout.Extents() + _agent.radius + _agent.cellSize;
    _grid.ForCellsTouching(cutout.center - reach, cutout.center + reach, [&](int tile) {
        // Keeps empty tiles out of the stale set, whose members Refresh dereferences without a
        // check.
        if (_tiles[tile]) {
            visit(tile);
        }
    });
}

void TiledMesh::Invalidate(const Cutout& cutout) {
    ForTilesUnder(cutout, [&](int tile) { _staleTiles.insert(tile); });
}

void TiledMesh::Refresh(const std::map<int, Cutout>& cutouts) {
    if (_staleTiles.empty()) {
        return;
    }
    std::map<int, std::vector<Cutout>> cutoutsByTile;
    for (const auto& entry : cutouts) {
        ForTilesUnder(entry.second, [&](int tile) {
            if (_staleTiles.contains(tile)) {
                // Installing starts again from uncarved ground, so a stale tile needs every cutout
                // that touches it, not just the changed one.
                cutoutsByTile[tile].push_back(entry.second);
            }
        });
    }
    for (const int tile : std::exchange(_staleTiles, {})) {
        // Tiles are numbered row by row: with 5 columns, tile 13 is column 3 of row 2. A tile
        // without cutouts gets an empty list here, which restores its ground.
        _tiles[tile]->Install(_polygons, tile % _grid.columns, tile / _grid.columns, cutoutsByTile[tile]);
    }
}

// Searches ever larger boxes around the position and judges a hit by its distance on the real
// ground. The opening test is negated so that a position with NaN is turned away as well.
std::optional<MeshPoint> TiledMesh::Nearest(const Vector3& position, float reach, const dtQueryFilter& filter) const {
    // Detour turns the search box into integer tile coordinates.
    if (!(Distance(position, _grid.origin) < WidestSearchReach * SearchGrowth) || _tiles.empty()) {
        return std::nullopt;
    }
    for (float searched = FirstSearchReach; searched <= WidestSearchReach; searched *= SearchGrowth) {
        const Vector3 extents(searched);
        MeshPoint found;
        _query.findNearestPoly(&position.x, &extents.x, &filter, &found.polygon, &found.position.x);
        // The corners of a box reach further than its sides. A hit 1.3 away in the first box may
        // hide a nearer one 1.1 away just outside it, so it counts only after the next widening.
        if (found.polygon != 0 && Distance(OnGround(found.position), position) <= std::min(searched, reach)) {
            return found;
        }
        // Stops after the first box that covers the reach: for a reach of 2 the boxes are 1 and 4.
        if (!(searched < reach)) {
            break;
        }
    }
    return std::nullopt;
}

Vector3 TiledMesh::OnGround(const Vector3& point) const {
    // The narrower tolerance goes first, to favour ground close to the polygon's own height.
    std::optional<float> height = _ground.HeightNear(point, _agent.height / 2);
    if (!height) {
        // Beside a ramp a polygon's edge can take on the height of the ground above it.
        height = _ground.HeightNear(point, _agent.height);
    }
    // Where no ground is found the polygon's height is kept.
    return {point.x, height.value_or(point.y), point.z};
}

float TiledMesh::LongestPolygon() const {
    // A polygon does not cross its tile's border, so the tile's diagonal is the limit.
    return _grid.cellSize * std::numbers::sqrt2_v<float>;
}

}  // namespace switchback
