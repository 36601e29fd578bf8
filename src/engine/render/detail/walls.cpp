/*
 * Finds tall upright rectangles in meshes and removes those that others hide from behind.
 * AppendWalls collects walls in world space from pairs of matching triangles; once the caller has
 * sorted them, RemoveBuriedWalls drops each triangle whose wall is covered from bottom to top by
 * opposite ones. Both go through WallOf, so positions must be in the same world space for the feet
 * to match.
 */
#include "engine/render/detail/walls.h"

#include <algorithm>
#include <optional>

#include "engine/render/mesh.h"

namespace switchback {

namespace {

constexpr float GridCellsPerUnit = 47.0f;  ///< Odd, so that round coordinates do not fall on the edge of a cell.
constexpr float HeightTolerance = 0.005f;

Vector2Int CellOf(Vector3 point) {
    return {SaturateToInt(std::round(point.x * GridCellsPerUnit)),
            SaturateToInt(std::round(point.z * GridCellsPerUnit))};
}

/// The wall of which the triangle is one half, if it is.
std::optional<Wall> WallOf(std::array<Vector3, 3> corners) {
    // Each turn tries another edge as the upright one, from a to b. Rotating keeps the winding,
    // which decides the direction of the foot.
    for (int turn = 0; turn < 3; ++turn, std::ranges::rotate(corners, corners.begin() + 1)) {
        const auto& [a, b, c] = corners;
        const bool isSquare = std::min(std::abs(c.y - a.y), std::abs(c.y - b.y)) < HeightTolerance;
        if (isSquare && std::abs(b.y - a.y) >= Wall::LeastHeight && CellOf(a) == CellOf(b)) {
            // Both halves of a rectangle get the same foot. With P and S below Q and R, triangle
            // P, Q, R rises along PQ and gives P to R; triangle P, R, S falls along RS and gives P
            // to S, the same cell as R.
            const Vector2Int from = CellOf(a.y < b.y ? a : c);
            const Vector2Int to = CellOf(a.y < b.y ? c : a);
            return Wall{{from.x, from.y, to.x, to.y}, std::min(a.y, b.y), std::max(a.y, b.y)};
        }
    }
    return std::nullopt;
}

std::array<Vector3, 3> CornersAt(const MeshData& mesh, std::size_t firstIndex) {
    const auto corner = [&](std::size_t offset) { return mesh.positions.at(mesh.indices[firstIndex + offset]); };
    return {corner(0), corner(1), corner(2)};
}

// Walls compare by foot first, so in sorted order all with one foot are neighbours, from the
// lowest up.
auto Opposite(const Wall& wall, std::span<const Wall> sorted) {
    const auto [fromX, fromZ, toX, toZ] = wall.foot;
    return std::ranges::equal_range(sorted, std::array{toX, toZ, fromX, fromZ}, {}, &Wall::foot);
}

bool IsBuried(const Wall& wall, std::span<const Wall> sorted) {
    // Climbs from the bottom. Opposites from 0 to 1 and 1 to 3 bury a wall from 0 to 3; with 0 to
    // 1 and 2 to 3 the climb stops at 1 and the wall stays.
    float coveredUpTo = wall.low;
    for (const Wall& other : Opposite(wall, sorted)) {
        if (other.low <= coveredUpTo + HeightTolerance) {
            coveredUpTo = std::max(coveredUpTo, other.high);
        }
    }
    return coveredUpTo + HeightTolerance >= wall.high;
}

}  // namespace

void AppendWalls(const MeshData& mesh, const Matrix4& toWorld, std::vector<Wall>& walls) {
    const bool isMirrored = IsMirroring(toWorld);
    std::vector<Wall> halves;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array<Vector3, 3> corners = CornersAt(mesh, i);
        for (Vector3& corner : corners) {
            corner = MultiplyPoint(toWorld, corner);
        }
        // Mirroring reverses the winding, and with it the foot; the swap turns it back.
        if (isMirrored) {
            std::swap(corners[1], corners[2]);
        }
        // A height that is not a number would break the order that sorting relies on.
        if (const std::optional<Wall> half = WallOf(corners); half && std::isfinite(half->high - half->low)) {
            halves.push_back(*half);
        }
    }
    std::ranges::sort(halves);
    for (std::size_t i = 1; i < halves.size(); ++i) {
        // Two equal halves make a wall, and a lone triangle does not. Opposite goes by the foot
        // alone, so a half that faces back there rules the wall out at whatever height.
        if (halves[i] == halves[i - 1] && Opposite(halves[i], halves).empty()) {
            walls.push_back(halves[i]);
        }
    }
}

void RemoveBuriedWalls(MeshData& mesh, std::span<const Wall> walls) {
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::optional<Wall> wall = WallOf(CornersAt(mesh, i));
        if (!wall || !IsBuried(*wall, walls)) {
            kept.insert(kept.end(), {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
        }
    }
    mesh.indices = std::move(kept);
}

}  // namespace switchback
