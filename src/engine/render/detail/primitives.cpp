/*
 * Builds meshes one unit across by name. A shape is made of one or more grids, for which a
 * function maps u and v from 0 to 1 to a position and a normal, while a shared step adds the
 * vertices and triangles. Faces that meet at an edge get vertices of their own, so each keeps its
 * normal and the edge stays sharp.
 */
#include "engine/render/detail/primitives.h"

#include <cmath>
#include <functional>

namespace switchback {

namespace {

constexpr std::uint32_t RoundSteps = 24;
constexpr std::uint32_t PlaneCells = 16;

struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};

/// Adds a grid over a surface whose front is the side from which u runs right and v runs up.
void AddSurface(MeshData& mesh, std::uint32_t columns, std::uint32_t rows,
                const std::function<SurfacePoint(Vector2)>& pointAt) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const Vector2 uv = Vector2(column, row) / Vector2(columns, rows);
            const SurfacePoint point = pointAt(uv);
            mesh.positions.push_back(point.position);
            mesh.normals.push_back(point.normal);
            mesh.uvs.push_back(uv);
            // The indices name vertices that later steps add, so the last row and column start no
            // cell. A 1 by 1 grid gives triangles 0, 2, 3 and 0, 3, 1, clockwise as seen from the
            // front.
            if (row < rows && column < columns) {
                const std::uint32_t corner = first + row * (columns + 1) + column;
                const std::uint32_t above = corner + columns + 1;
                mesh.indices.insert(mesh.indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
            }
        }
    }
}

void AddSquare(MeshData& mesh, Vector3 center, Vector3 normal, std::uint32_t cells) {
    // `up` must not be parallel to the normal, or the cross product would vanish. The normals
    // passed here lie along the axes, so `right` has length 1.
    const Vector3 up = normal.y == 0.0f ? Vectors::Up : Vectors::Forward;
    const Vector3 right = Cross(normal, up);
    AddSurface(mesh, cells, cells, [&](Vector2 uv) {
        return SurfacePoint{center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal};
    });
}

Vector3 Around(float turns) {
    return {std::cos(turns * 2.0f * Pi), 0.0f, std::sin(turns * 2.0f * Pi)};
}

void AddCube(MeshData& mesh) {
    for (const Vector3& axis : {Vectors::Right, Vectors::Up, Vectors::Forward}) {
        AddSquare(mesh, axis * 0.5f, axis, 1);
        AddSquare(mesh, axis * -0.5f, -axis, 1);
    }
}

void AddSphere(MeshData& mesh) {
    AddSurface(mesh, RoundSteps, RoundSteps / 2, [](Vector2 uv) {
        // v runs from the bottom pole at 0 over the equator at 0.5 to the top pole at 1. The
        // points at u 0 and u 1 coincide but keep their own uvs.
        const Vector3 normal = Around(uv.x) * std::sin(uv.y * Pi) - Vectors::Up * std::cos(uv.y * Pi);
        return SurfacePoint{normal * 0.5f, normal};
    });
}

void AddCylinder(MeshData& mesh) {
    AddSurface(mesh, RoundSteps, 1, [](Vector2 uv) {
        return SurfacePoint{Around(uv.x) * 0.5f + Vectors::Up * (uv.y - 0.5f), Around(uv.x)};
    });
    // The lid runs from its rim at v 0 to its centre at v 1, and the base below runs the other
    // way, so that both fronts face outwards.
    AddSurface(mesh, RoundSteps, 1, [](Vector2 uv) {
        return SurfacePoint{(Around(uv.x) * (1.0f - uv.y) + Vectors::Up) * 0.5f, Vectors::Up};
    });
    AddSurface(mesh, RoundSteps, 1, [](Vector2 uv) {
        return SurfacePoint{(Around(uv.x) * uv.y + Vectors::Down) * 0.5f, Vectors::Down};
    });
}

}  // namespace

std::optional<MeshData> MakePrimitive(std::string_view name) {
    MeshData mesh;
    if (name == "cube") {
        AddCube(mesh);
    } else if (name == "sphere") {
        AddSphere(mesh);
    } else if (name == "cylinder") {
        AddCylinder(mesh);
    } else if (name == "quad") {
        AddSquare(mesh, Vectors::Zero, Vectors::Back, 1);
    } else if (name == "plane") {
        AddSquare(mesh, Vectors::Zero, Vectors::Up, PlaneCells);
    } else {
        return std::nullopt;
    }
    return mesh;
}

}  // namespace switchback
