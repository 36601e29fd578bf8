/*
 * Turns a placed box into world-space triangles, two for each face, by numbering its corners and
 * walking a table of faces. A flat box yields just its top face, as a Patch of 6 vertices instead
 * of 36.
 */
#include "engine/navmesh/nav_mesh_source.h"

#include <array>
#include <glm/matrix.hpp>
#include <span>

namespace switchback {
namespace {

/// Bits 0, 1 and 2 of a corner's number choose its side along x, y and z. The top face comes first.
constexpr std::array<std::array<int, 4>, 6> BoxFaces = {
    {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}}};

}  // namespace

NavMeshSource NavMeshSource::Box(const Matrix4& placement, const Vector3& size, int area) {
    const auto corner = [&](int number) {
        const Vector3 side(number & 1 ? 0.5f : -0.5f, number & 2 ? 0.5f : -0.5f, number & 4 ? 0.5f : -0.5f);
        // A negative size would turn the faces inside out, which the determinant of placement
        // cannot show.
        return MultiplyPoint(placement, side * Abs(size));
    };
    const bool mirrored = glm::determinant(placement) < 0.0f;
    const bool flat = size.y == 0.0f;

    NavMeshSource source{.vertices = {}, .kind = flat ? Kind::Patch : Kind::Solid, .area = area};
    for (std::array<int, 4> face : std::span(BoxFaces).first(flat ? 1 : BoxFaces.size())) {
        if (mirrored) {
            // Swapping the second and fourth corners reverses the winding, so that the faces of a
            // mirrored box still point outwards.
            std::swap(face[1], face[3]);
        }
        for (const int index : {0, 1, 2, 0, 2, 3}) {
            source.vertices.push_back(corner(face[index]));
        }
    }
    return source;
}

}  // namespace switchback
