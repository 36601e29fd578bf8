/*
 * Marks mesh renderers as static so that they can be drawn in batches, either at once through
 * BatchStatic or spread over frames. CombineAll fills a waiting list from the search roots, and
 * Combine empties it from the back, called by each frame, by OnDisable, or directly when the
 * component gets no frames.
 */
#include "engine/render/mesh_combiner.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"

namespace switchback {

void BatchStatic(const SceneObject& root) {
    for (const Ref<MeshRenderer>& renderer : root.FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->MakeStatic(DefaultBatchCellSize);
    }
}

void BatchStatic(std::span<const Ref<SceneObject>> objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (const Ref<MeshRenderer> renderer = object ? object->Find<MeshRenderer>() : nullptr) {
            renderer->MakeStatic(DefaultBatchCellSize);
        }
    }
}

void MeshCombiner::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("searchRoots", _searchRoots);
    field("cellSize", _cellSize);
    field("renderersPerFrame", _renderersPerFrame);
}

void MeshCombiner::CombineAll() {
    _hasBegun = true;
    for (const Ref<SceneObject>& root : _searchRoots) {
        if (root) {
            std::ranges::move(root->FindAllInChildren<MeshRenderer>(Inactive::Include), std::back_inserter(_waiting));
        }
    }
    if (!IsActiveAndEnabled()) {
        Combine(_waiting.size());
    }
}

void MeshCombiner::OnFrame() {
    // A setting of 0 would otherwise never empty the list.
    Combine(std::max<std::size_t>(_renderersPerFrame, 1));
}

// Without frames of its own, it would keep whoever waits for it waiting for ever.
void MeshCombiner::OnDisable() {
    Combine(_waiting.size());
}

void MeshCombiner::Combine(std::size_t count) {
    for (; count > 0 && !_waiting.empty(); --count) {
        // An empty reference is skipped but still counts towards the share.
        if (const Ref<MeshRenderer>& renderer = _waiting.back()) {
            renderer->MakeStatic(_cellSize);
        }
        _waiting.pop_back();
    }
}

}  // namespace switchback
