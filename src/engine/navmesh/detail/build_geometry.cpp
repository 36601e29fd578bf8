/*
 * Flattens the sources of a build into one list of triangles with unit normals and measures their
 * bounds. Solids and patches also become shapes, which are views of their own stretch of that
 * list.
 */
#include "engine/navmesh/detail/build_geometry.h"

#include <cmath>
#include <limits>

namespace switchback {
namespace {

constexpr float Far = std::numeric_limits<float>::max();
constexpr float SmallestNormal = 1e-8f;

}  // namespace

BuildGeometry::BuildGeometry(std::span<const NavMeshSource> sources) : min(Far), max(-Far) {
    std::size_t vertexCount = 0;
    for (const NavMeshSource& source : sources) {
        vertexCount += source.vertices.size();
    }
    // The shapes point into the list, so it must never grow again.
    triangles.reserve(vertexCount / 3);

    for (const NavMeshSource& source : sources) {
        const std::size_t first = triangles.size();
        Shape shape{source.kind, {}, Vector3(Far), Vector3(-Far)};
        // One or two vertices left over at the end are ignored.
        for (std::size_t i = 0; i + 2 < source.vertices.size(); i += 3) {
            const Vector3 &a = source.vertices[i], &b = source.vertices[i + 1], &c = source.vertices[i + 2];
            const Vector3 normal = Cross(b - a, c - a);
            const float length = Length(normal);
            // The first test drops triangles with coordinates that are not finite, which would
            // spoil the bounds.
            if (!std::isfinite(length) || length < SmallestNormal) {
                continue;
            }
            triangles.push_back({a, b, c, normal / length, source.area, source.kind == NavMeshSource::Kind::Patch});
            shape.min = glm::min(shape.min, triangles.back().Min());
            shape.max = glm::max(shape.max, triangles.back().Max());
        }
        // A source without triangles still has its box inside out, which leaves the total as it
        // was.
        min = glm::min(min, shape.min);
        max = glm::max(max, shape.max);
        shape.triangles = std::span(triangles).subspan(first);
        if (source.kind != NavMeshSource::Kind::Surface && !shape.triangles.empty()) {
            shapes.push_back(shape);
        }
    }
}

}  // namespace switchback
