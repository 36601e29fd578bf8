#include <benchmark/benchmark.h>

#include "engine/navmesh/nav_mesh_set.h"

namespace switchback {
namespace {

const NavAgentType Types[] = {
    {"", 0.4f, 2, 45, 0.5f, 0.2f}, {"", 0.6f, 2, 45, 0.6f, 0.3f}, {"", 1.0f, 2, 40, 0.8f, 0.5f}};
const Bounds Everything{{}, Vector3(400.0f)};

/// 60 x 160 units of rising terraces, strewn with 300 rocks.
std::vector<NavMeshSource> Hillside() {
    std::vector<NavMeshSource> sources;
    const auto add = [&](Vector3 center, float yaw, Vector3 size) {
        sources.push_back(NavMeshSource::Box(ComposeMatrix(center, FromYaw(yaw), Vectors::One), size, 0));
    };
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 15; ++column) {
            const Vector3 top(column * 4 + 2, row * 0.25f, row * 4 + 2);
            add(top + Vectors::Down, 0.0f, {4, 2, 4});
            if ((row + column) % 2 == 0) {
                add(top + Vector3(row % 3 - 1, 1, column % 3 - 1), row * 17 + column * 31, {1, 2.5f, 1.5f});
            }
        }
    }
    return sources;
}

void BuildThreeMeshes(benchmark::State& state) {
    const std::vector<NavMeshSource> sources = Hillside();
    NavMeshSet meshes;
    for (auto _ : state) {
        meshes.Build(Types, sources, Everything);
    }
}
BENCHMARK(BuildThreeMeshes)->Unit(benchmark::kMillisecond);

void PathAcrossTheLevel(benchmark::State& state) {
    NavMeshSet meshes;
    meshes.Build(Types, Hillside(), Everything);
    NavMeshPath path;
    for (auto _ : state) {
        meshes.CalculatePath({6, 0, 2}, {54, 9.75f, 158}, {}, path);
    }
}
BENCHMARK(PathAcrossTheLevel)->Unit(benchmark::kMillisecond);

void CarveAndRestore(benchmark::State& state) {
    NavMeshSet meshes;
    meshes.Build(Types, Hillside(), Everything);
    for (auto _ : state) {
        const int cutout = meshes.AddCutout({.center = {33, 6, 82}, .radius = 0.4f, .halfHeight = 1.0f});
        meshes.MeshOf(0);
        meshes.RemoveCutout(cutout);
        meshes.MeshOf(0);
    }
}
BENCHMARK(CarveAndRestore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace switchback
