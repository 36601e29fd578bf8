/*
 * Shapes a flat grid into a moving sheet of fog by setting the height of each vertex every frame.
 * OnFrame puts the grid's rest points into world space, gives them noise heights, lets the height
 * modifiers within reach raise them, and writes them back to the mesh in local space. It starts
 * from the rest points each time, so no change carries over to the next frame. Grid, mesh and
 * world points share one vertex order, row by row.
 */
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
    // The grid is centred on the origin. Vertex Columns + 2, for example, lies in column 2 of row
    // 1.
    return Vector3(vertex % Columns, 0, vertex / Columns) * Cell - Size * 0.5f;
}

MeshData MakeGrid() {
    MeshData grid;
    for (std::uint32_t vertex = 0; vertex < Rows * Columns; ++vertex) {
        grid.positions.push_back(RestPosition(vertex));
        // The last column and the last row begin no cell. Every other vertex begins one, made of
        // two triangles wound the same way.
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
    _worldPoints.resize(Rows * Columns);
}

void DynamicFog::OnFrame() {
    const Matrix4 toWorld = GetTransform().LocalToWorld();
    const Matrix4 toLocal = GetTransform().WorldToLocal();
    const Vector3 lift = Vectors::Up * GetTransform().Position().y;
    const Vector2 drift = _waveSpeed * static_cast<float>(Time::Now());

    for (std::uint32_t vertex = 0; vertex < _worldPoints.size(); ++vertex) {
        Vector3& point = _worldPoints[vertex];
        point = MultiplyPoint(toWorld, RestPosition(vertex));
        // Noise is sampled at world x and z, so the waves do not travel with the sheet when it
        // moves. The amplitude's x and z set how dense they are, and only its y sets their height.
        point.y =
            _waveAmplitude.y * PerlinNoise(drift.x + _waveAmplitude.x * point.x, drift.y + _waveAmplitude.z * point.z);
    }
    LiftAroundModifiers(toWorld);

    const std::span<Vector3> vertices = _mesh->EditPositions();
    for (std::uint32_t vertex = 0; vertex < vertices.size(); ++vertex) {
        // The world height was overwritten without the object's own, which is added back here. On
        // an unturned, unscaled object at height 10, a point at 0.3 becomes -9.7 in local space
        // and then 0.3, which is 10.3 in the world.
        vertices[vertex] = MultiplyPoint(toLocal, _worldPoints[vertex]) + lift;
    }
    _meshFilter->SetMesh(_mesh);
}

// What DynamicFogHeightModifier::Apply does for each point, with each modifier asked only about the points near it
// where the sheet lies unturned and unscaled, as one that follows the camera does. Every point still adds up its lifts
// in the modifiers' order, so the heights come out the same to the last bit.
void DynamicFog::LiftAroundModifiers(const Matrix4& toWorld) {
    FindReachingModifiers(toWorld);
    const bool isUnturned = glm::mat3(toWorld) == glm::mat3(1.0f);
    const Vector3 origin(toWorld[3]);
    const auto span = [](float from, float to, float origin, float cell, std::uint32_t count) {
        // The bounds are rounded outwards to whole vertices. With 11 vertices one unit apart
        // around 0, a reach from -1.5 to 1.5 gives 3 to 7.
        const float half = cell * static_cast<float>(count - 1) / 2;
        const float first = std::floor((from - origin + half) / cell);
        const float last = std::ceil((to - origin + half) / cell);
        // Clamped before the cast, since converting a negative float to an unsigned integer is
        // undefined.
        return std::pair(static_cast<std::uint32_t>(std::clamp(first, 0.0f, static_cast<float>(count - 1))),
                         static_cast<std::uint32_t>(std::clamp(last, 0.0f, static_cast<float>(count - 1))));
    };
    for (const Ref<DynamicFogHeightModifier>& modifier : _reachingModifiers) {
        std::pair columns(0u, Columns - 1);
        std::pair rows(0u, Rows - 1);
        if (isUnturned) {
            const auto [min, max] = modifier->ReachSquare();
            columns = span(min.x, max.x, origin.x, PlaneSizeX / SubdivisionsX, Columns);
            // The square is flat, so its y stands for world z.
            rows = span(min.y, max.y, origin.z, PlaneSizeZ / SubdivisionsZ, Rows);
        }
        for (std::uint32_t row = rows.first; row <= rows.second; ++row) {
            for (std::uint32_t column = columns.first; column <= columns.second; ++column) {
                Vector3& point = _worldPoints[row * Columns + column];
                // The modifier is given the point as the earlier ones have left it.
                point.y += modifier->LiftAt(point);
            }
        }
    }
}

void DynamicFog::FindReachingModifiers(const Matrix4& toWorld) {
    Vector2 min{Infinity, Infinity};
    Vector2 max{-Infinity, -Infinity};
    // All four corners are needed, because on a turned sheet any of them can be the outermost.
    for (const float x : {-PlaneSizeX / 2, PlaneSizeX / 2}) {
        for (const float z : {-PlaneSizeZ / 2, PlaneSizeZ / 2}) {
            const Vector3 corner = MultiplyPoint(toWorld, {x, 0, z});
            min = Min(min, Vector2(corner.x, corner.z));
            max = Max(max, Vector2(corner.x, corner.z));
        }
    }
    DynamicFogHeightModifier::FindReaching(min, max, _reachingModifiers);
}

}  // namespace switchback
