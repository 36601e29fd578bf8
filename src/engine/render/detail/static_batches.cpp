#include "engine/render/detail/static_batches.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/time.h"

namespace switchback {

namespace {

/// Cameras look from above, so in this order most hidden pixels fail the depth test before they are shaded.
void PutHighestFirst(MeshData& mesh) {
    std::vector<std::pair<float, std::array<std::uint32_t, 3>>> triangles;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const float lowest =
            std::min({mesh.positions[corners[0]].y, mesh.positions[corners[1]].y, mesh.positions[corners[2]].y});
        // Whole units keep neighbouring triangles, and with them their shared vertices, together.
        triangles.emplace_back(-std::round(lowest), corners);
    }
    std::ranges::stable_sort(triangles, {}, [](const auto& triangle) { return triangle.first; });
    mesh.indices.clear();
    for (const auto& [depth, corners] : triangles) {
        mesh.indices.insert(mesh.indices.end(), corners.begin(), corners.end());
    }
}

}  // namespace

void StaticBatch::Remove(const Renderer& member) {
    std::erase(members, &member);
    isStale = true;
}

const Mesh& StaticBatch::MergedMesh(const View& view) {
    if (std::exchange(isStale, false)) {
        MeshData& merged = mesh.Edit();
        merged.Clear();
        for (Renderer* member : members) {
            const Geometry geometry = member->Prepare(view);
            if (geometry.mesh) {
                const MeshData& source = geometry.mesh->Data();
                merged.Append(source, {0, static_cast<std::uint32_t>(source.indices.size())}, geometry.toWorld);
            }
        }
        PutHighestFirst(merged);
    }
    return mesh;
}

void StaticBatches::Update(std::span<Renderer* const> renderers) {
    const long restedSince = Time::FrameCount() - RestFrames;
    for (Renderer* renderer : renderers) {
        if (!renderer->_batch && renderer->_batchCellSize > 0.0f && renderer->_changeFrame <= restedSince &&
            CanJoin(*renderer)) {
            Add(*renderer);
        }
    }
    _batches.remove_if([](const StaticBatch& batch) { return batch.members.empty(); });
}

bool StaticBatches::CanJoin(const Renderer& renderer) {
    const MaterialList& materials = renderer.SharedMaterials();
    return !materials.empty() && materials.front() && materials.front()->Queue() <= RenderQueue::LastOpaque &&
           std::ranges::count(materials, materials.front()) == std::ssize(materials) &&
           renderer.Overrides().IsEmpty() && !renderer._isWrongDetail;
}

void StaticBatches::Add(Renderer& renderer) {
    const Bounds& bounds = renderer.WorldBounds();
    const float cellSize = renderer._batchCellSize;
    const StaticBatch::Key key{
        .material = renderer.SharedMaterial(),
        .cell = {std::floor(bounds.center.x / cellSize), cellSize, std::floor(bounds.center.z / cellSize)},
        .layer = renderer.Owner().Layer(),
        .castsShadows = renderer.CastsShadows(),
        .receivesShadows = renderer.ReceivesShadows()};

    const auto found = std::ranges::find(_batches, key, &StaticBatch::key);
    StaticBatch& batch =
        found != _batches.end() ? *found : _batches.emplace_back(StaticBatch{.key = key, .bounds = bounds});
    batch.members.push_back(&renderer);
    batch.bounds.Encapsulate(bounds);
    batch.isStale = true;
    renderer._batch = &batch;
}

}  // namespace switchback
