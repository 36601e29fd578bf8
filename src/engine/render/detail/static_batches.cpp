/*
 * Merges renderers that have stayed unchanged for a while into one mesh per ground square,
 * material, layer and shadow setting. Update moves them from the scene's loose list into batches
 * and follows up on changed members, which only marks meshes as stale; MergedMesh does the merging
 * once somebody asks for a stale batch's mesh. Each batch also keeps the walls of its members,
 * because walls in one batch can bury those in the next, so a change of walls makes the adjoining
 * batches stale too.
 */
#include "engine/render/detail/static_batches.h"

#include "engine/render/detail/render_scene.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace switchback {

namespace {

// Added to the whole size of a box, so each side moves out by half of it: batches up to 0.05 apart
// still adjoin.
constexpr float AdjoiningGap = 0.1f;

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
    // The keys are negated heights, so ascending order puts the highest first. Lowest corners at
    // 3.2 and 2.9 both give -3, and the stable sort leaves those two triangles in the order they
    // were merged.
    std::ranges::stable_sort(triangles, {}, [](const auto& triangle) { return triangle.first; });
    mesh.indices.clear();
    for (const auto& [depth, corners] : triangles) {
        mesh.indices.insert(mesh.indices.end(), corners.begin(), corners.end());
    }
}

}  // namespace

// Only the list changes here. The next Update marks the mesh as stale, gathers the walls again and
// drops the batch if nobody is left.
void StaticBatch::Remove(const Renderer& member) {
    std::erase(members, &member);
    haveMembersChanged = true;
}

// A batch adjoins itself as well, which MergedMesh relies on to find the walls of its own members.
bool StaticBatch::Adjoins(const StaticBatch& other) const {
    return key.layer == other.key.layer && other.bounds.Intersects({bounds.center, bounds.size + AdjoiningGap});
}

void StaticBatches::Update(RenderScene& scene, const View& view) {
    // A renderer that last changed in frame 100 can join from frame 160 on.
    const long restedSince = Time::FrameCount() - RestFrames;
    // From the back, since the last of the list takes the place of one that joins.
    for (std::size_t i = scene.LooseRenderers().size(); i-- > 0;) {
        Renderer& renderer = *scene.LooseRenderers()[i];
        if (renderer._batchCellSize > 0.0f && renderer._changeFrame <= restedSince && CanJoin(renderer)) {
            Add(renderer);
            scene.Remove(renderer);
        }
    }
    // Runs after all the joins, so a batch that took in several renderers is followed up once.
    for (StaticBatch& batch : _batches) {
        if (std::exchange(batch.haveMembersChanged, false)) {
            FollowMemberChange(batch, view);
        }
    }
    // Emptied batches go last: FollowMemberChange must first see that their walls are gone and
    // make the neighbours stale, whose buried walls have to show again.
    _batches.remove_if([](const StaticBatch& batch) { return batch.members.empty(); });
}

const Mesh& StaticBatches::MergedMesh(StaticBatch& batch, const View& view) const {
    if (!std::exchange(batch.isStale, false)) {
        return batch.mesh;
    }
    ++batch.mergeCount;
    MeshData& merged = batch.mesh.Edit();
    merged.Clear();
    for (Renderer* member : batch.members) {
        if (const Geometry geometry = member->Prepare(view); geometry.mesh) {
            const MeshData& source = geometry.mesh->Data();
            merged.Append(source, {0, static_cast<std::uint32_t>(source.indices.size())}, geometry.toWorld);
        }
    }
    if (!batch.walls.empty()) {
        std::vector<Wall> walls;
        for (const StaticBatch& other : _batches) {
            if (batch.Adjoins(other)) {
                walls.insert(walls.end(), other.walls.begin(), other.walls.end());
            }
        }
        // IsBuried finds opposite walls by binary search, which needs them in order.
        std::ranges::sort(walls);
        RemoveBuriedWalls(merged, walls);
    }
    PutHighestFirst(merged);
    return batch.mesh;
}

void StaticBatches::FollowMemberChange(StaticBatch& batch, const View& view) {
    batch.isStale = true;
    std::vector<Wall> walls;
    for (Renderer* member : batch.members) {
        const Geometry geometry = member->Prepare(view);
        // A member lower than this cannot hold a wall, which saves going through its triangles.
        if (geometry.mesh && member->WorldBounds().size.y >= Wall::LeastHeight) {
            Guarded([&] { AppendWalls(geometry.mesh->Data(), geometry.toWorld, walls); });
        }
    }
    if (walls != batch.walls) {
        batch.walls = std::move(walls);
        for (StaticBatch& other : _batches) {
            other.isStale = other.isStale || batch.Adjoins(other);
        }
    }
}

// A batch is drawn with one material, so every slot must hold the same opaque one: two slots with
// the same material pass, two different ones do not.
bool StaticBatches::CanJoin(const Renderer& renderer) {
    const MaterialList& materials = renderer.SharedMaterials();
    return !materials.empty() && materials.front() && materials.front()->Queue() <= RenderQueue::LastOpaque &&
           std::ranges::count(materials, materials.front()) == std::ssize(materials) &&
           renderer.Overrides().IsEmpty() && !renderer._isWrongDetail;
}

void StaticBatches::Add(Renderer& renderer) {
    const Bounds& bounds = renderer.WorldBounds();
    const float cellSize = renderer._batchCellSize;
    // With a cell size of 16, a centre at x = 40 falls into cell 2 and one at x = -1 into cell -1,
    // not 0. The size is part of the key, so that equal indices of differently sized cells stay
    // apart.
    const StaticBatch::Key key{
        .material = renderer.SharedMaterial(),
        .cell = {std::floor(bounds.center.x / cellSize), cellSize, std::floor(bounds.center.z / cellSize)},
        .layer = renderer.Owner().Layer(),
        .castsShadows = renderer.CastsShadows(),
        .receivesShadows = renderer.ReceivesShadows()};

    const auto found = std::ranges::find(_batches, key, &StaticBatch::key);
    // A new batch starts with this renderer's bounds, since encapsulating into an empty box would
    // stretch it to the origin.
    StaticBatch& batch =
        found != _batches.end()
            ? *found
            : _batches.emplace_back(StaticBatch{.key = key, .serial = ++_lastSerial, .bounds = bounds});
    batch.members.push_back(&renderer);
    batch.bounds.Encapsulate(bounds);
    batch.haveMembersChanged = true;
    // The batches are in a std::list, so this pointer holds while others come and go.
    renderer._batch = &batch;
}

}  // namespace switchback
