/*
 * Answers how high the ground is at a point by looking only at the triangles listed for the
 * point's grid cell. The constructor copies the upward-facing triangles, so the surface does not
 * need the geometry afterwards, and HeightNear interpolates on each candidate.
 */
#include "engine/navmesh/detail/ground_surface.h"

#include <optional>

namespace switchback {
namespace {

constexpr float CellSize = 2.0f;
constexpr float LeastUpwardNormal = 0.1f;

/// Lets a point on the seam between two triangles lie in at least one of them.
constexpr float SeamTolerance = 1e-4f;

float GroundCross(const Vector3& a, const Vector3& b) {
    return a.x * b.z - a.z * b.x;
}

// Weighs the corners by shares of the triangle's area on the ground plane. With a = (0, 0, 0), b =
// (2, 1, 0), c = (0, 3, 2) and a point at x 0.5, z 1, the shares of b and c are 0.25 and 0.5, so
// the height is 1.75. The triangle must not be upright, or whole would be 0.
std::optional<float> HeightOn(const BuildGeometry::Triangle& triangle, const Vector3& point) {
    const Vector3 toB = triangle.b - triangle.a;
    const Vector3 toC = triangle.c - triangle.a;
    const Vector3 toPoint = point - triangle.a;
    const float whole = GroundCross(toB, toC);
    const float shareB = GroundCross(toPoint, toC) / whole;
    const float shareC = GroundCross(toB, toPoint) / whole;
    if (shareB >= -SeamTolerance && shareC >= -SeamTolerance && shareB + shareC <= 1.0f + SeamTolerance) {
        return triangle.a.y + shareB * toB.y + shareC * toC.y;
    }
    return std::nullopt;
}

}  // namespace

GroundSurface::GroundSurface(const BuildGeometry& geometry, const Vector3& min, const Vector3& max)
    : _grid(GroundGrid::Covering(min, max, CellSize)), _trianglesByCell(_grid.CellCount()) {
    for (const BuildGeometry::Triangle& triangle : geometry.triangles) {
        // A patch is a marking, not something to stand on.
        if (triangle.normal.y < LeastUpwardNormal || triangle.isPatch) {
            continue;
        }
        const int index = static_cast<int>(_triangles.size());
        _triangles.push_back(triangle);
        _grid.ForCellsTouching(triangle.Min(), triangle.Max(),
                               [&](int cell) { _trianglesByCell[cell].push_back(index); });
    }
}

std::optional<float> GroundSurface::HeightNear(const Vector3& point, float reach) const {
    std::optional<float> highest;
    // A point outside the grid touches no cell and gets no height.
    _grid.ForCellsTouching(point, point, [&](int cell) {
        for (const int index : _trianglesByCell[cell]) {
            const std::optional<float> height = HeightOn(_triangles[index], point);
            // An empty highest compares below any height, so the first hit is taken.
            if (height && std::abs(*height - point.y) <= reach && height > highest) {
                highest = height;
            }
        }
    });
    return highest;
}

}  // namespace switchback
