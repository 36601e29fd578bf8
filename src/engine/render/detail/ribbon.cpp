/*
 * Turns a line of points into a flat strip of triangles, with a pair of vertices at each point,
 * set apart sideways so that the strip faces the eye or along the given normal.
 */
#include "engine/render/detail/ribbon.h"

#include <algorithm>

namespace switchback {

namespace {

/// A sharp corner reaches out at most this many half widths.
constexpr float MitreLimit = 3.0f;

/// From the middle of the strip to its edge, for a half width of 1.
Vector3 Mitre(Vector3 arriving, Vector3 leaving, Vector3 normal) {
    const Vector3 before = Normalized(Cross(arriving, normal));
    const Vector3 after = Normalized(Cross(leaving, normal));
    const Vector3 side = Normalized(before + after);
    // To keep its width, the strip needs 1 / cosine of half the turn at a corner: a right angle
    // gives 1 / 0.71, about 1.41. The lower bound caps this at 3.
    return side / std::max({Dot(side, before), Dot(side, after), 1.0f / MitreLimit});
}

}  // namespace

void AddRibbon(MeshData& mesh, std::span<const RibbonPoint> points, bool isClosed, Vector3 eye,
               std::optional<Vector3> normal) {
    const std::size_t count = points.size();
    if (count < 2) {
        return;
    }
    isClosed = isClosed && count > 2;
    // A closed strip visits its first point twice, so 4 points give 5 pairs and `along` reaches 1
    // there instead of running back to 0.
    const std::size_t last = isClosed ? count : count - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const RibbonPoint& point = points[i % count];
        const Vector3 previous = isClosed || i > 0 ? points[(i + count - 1) % count].position : point.position;
        const Vector3 next = isClosed || i < last ? points[(i + 1) % count].position : point.position;
        const Vector3 side =
            Mitre(point.position - previous, next - point.position, normal.value_or(eye - point.position)) *
            (point.width * 0.5f);

        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        const float along = static_cast<float>(i) / static_cast<float>(last);
        mesh.positions.insert(mesh.positions.end(), {point.position - side, point.position + side});
        mesh.uvs.insert(mesh.uvs.end(), {Vector2(along, 0.0f), Vector2(along, 1.0f)});
        mesh.colors.insert(mesh.colors.end(), 2, point.color);
        // The triangles also use the next pair, so the last pair starts none.
        if (i < last) {
            mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
        }
    }
}

}  // namespace switchback
