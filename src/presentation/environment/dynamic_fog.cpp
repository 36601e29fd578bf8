#include "presentation/environment/dynamic_fog.h"

#include "engine/assets/fields.h"
#include "engine/math/noise.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "presentation/environment/dynamic_fog_height_modifier.h"

namespace switchback {

namespace {

constexpr std::uint32_t Columns = DynamicFog::SubdivisionsX + 1;
constexpr std::uint32_t Rows = DynamicFog::SubdivisionsZ + 1;

Vector3 RestPosition(std::uint32_t vertex) {
    constexpr Vector3 Size{DynamicFog::PlaneSizeX, 0.0f, DynamicFog::PlaneSizeZ};
    constexpr Vector3 Cell{Size.x / DynamicFog::SubdivisionsX, 0.0f, Size.z / DynamicFog::SubdivisionsZ};
    return Vector3(vertex % Columns, 0, vertex / Columns) * Cell - Size * 0.5f;
}

MeshData MakeGrid() {
    MeshData grid;
    for (std::uint32_t vertex = 0; vertex < Rows * Columns; ++vertex) {
        grid.positions.push_back(RestPosition(vertex));
        if (vertex % Columns < Columns - 1 && vertex / Columns < Rows - 1) {
            const std::uint32_t ahead = vertex + Columns;
            grid.indices.insert(grid.indices.end(), {vertex, ahead, vertex + 1, vertex + 1, ahead, ahead + 1});
        }
    }
    grid.normals.assign(grid.positions.size(), Vectors::Up);
    return grid;
}

}  // namespace

void DynamicFog::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_waveAmplitude", _waveAmplitude);
    field("_waveSpeed", _waveSpeed);
}

void DynamicFog::OnCreate() {
    _meshFilter = Owner().Find<MeshRenderer>();
    _mesh = std::make_shared<Mesh>(MakeGrid());
    _meshFilter->SetMesh(_mesh);
}

void DynamicFog::OnFrame() {
    const Matrix4 toWorld = GetTransform().LocalToWorld();
    const Matrix4 toLocal = GetTransform().WorldToLocal();
    const Vector3 lift = Vectors::Up * GetTransform().Position().y;
    const Vector2 drift = _waveSpeed * static_cast<float>(Time::Now());

    const std::span<Vector3> vertices = _mesh->EditPositions();
    for (std::uint32_t vertex = 0; vertex < vertices.size(); ++vertex) {
        Vector3 point = MultiplyPoint(toWorld, RestPosition(vertex));
        point.y =
            _waveAmplitude.y * PerlinNoise(drift.x + _waveAmplitude.x * point.x, drift.y + _waveAmplitude.z * point.z);
        vertices[vertex] = MultiplyPoint(toLocal, DynamicFogHeightModifier::Apply(point)) + lift;
    }
    _meshFilter->SetMesh(_mesh);
}

}  // namespace switchback
