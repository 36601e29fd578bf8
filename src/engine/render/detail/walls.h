#pragma once

#include <array>
#include <compare>
#include <span>
#include <vector>

#include "engine/math/matrix.h"

namespace switchback {

struct MeshData;

/// A tall upright rectangle of a mesh. Ground that is built of columns is mostly walls that stand back to back, which
/// nobody can see and which cost a software driver more than everything that shows.
struct Wall {
    /// Lower ones are left alone: they cost little, and fill the hairline gaps between columns.
    static constexpr float LeastHeight = 1.0f;

    /// x and z of one end and then of the other, on a fine grid. The opposite wall has its ends the other way round.
    std::array<int, 4> foot;
    float low = 0.0f;
    float high = 0.0f;

    auto operator<=>(const Wall&) const = default;
};

/// Leaves out sheets that show on both sides, since they enclose nothing.
void AppendWalls(const MeshData& mesh, const Matrix4& toWorld, std::vector<Wall>& walls);

/// Drops the triangles of a mesh in world space that stand wholly against some of the walls, which must be sorted.
void RemoveBuriedWalls(MeshData& mesh, std::span<const Wall> walls);

}  // namespace switchback
