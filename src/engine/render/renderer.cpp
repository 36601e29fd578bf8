/*
 * Holds what all drawables share: materials, overrides, cached world bounds, and a place in the
 * RenderScene or in a static batch. Changes of look go through LeaveBatch, which hands the
 * renderer back from its batch to the scene. Changes of shape, pose or layer go through
 * MarkChanged, which drops the cached bounds as well.
 */
#include "engine/render/renderer.h"

#include "engine/assets/content.h"
#include "engine/assets/fields.h"
#include "engine/render/detail/render_scene.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"

namespace switchback {

Renderer::Renderer(const std::string& material, bool usesShadows)
    : _materials{LoadResource<Material>(material)}, _castsShadows(usesShadows), _receivesShadows(usesShadows) {}

void Renderer::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("materials", _materials);
    field("castsShadows", _castsShadows);
    field("receivesShadows", _receivesShadows);
    field("sortingOrder", _sortingOrder);
}

void Renderer::SetSharedMaterials(MaterialList materials) {
    _materials = std::move(materials);
    LeaveBatch();
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Makes a first slot if there is none and leaves the other slots as they are.
    _materials.resize(std::max<std::size_t>(_materials.size(), 1));
    _materials.front() = std::move(material);
    LeaveBatch();
}

const MaterialList& Renderer::OwnMaterials() {
    // `_ownMaterials` remembers which materials are already copies. With slots {A, B} and
    // remembered {A, C}, only B is copied; a second call copies nothing.
    if (_ownMaterials != _materials) {
        _ownMaterials.resize(_materials.size());
        for (std::size_t slot = 0; slot < _materials.size(); ++slot) {
            if (_materials[slot] && _materials[slot] != _ownMaterials[slot]) {
                _materials[slot] = _materials[slot]->Copy();
            }
        }
        _ownMaterials = _materials;
        LeaveBatch();
    }
    return _materials;
}

// An empty first slot throws too, so the dereference below has a material.
Material& Renderer::OwnMaterial() {
    if (!SharedMaterial()) {
        throw InvalidOperationError("The renderer of " + Owner().Path() + " has no material.");
    }
    return *OwnMaterials().front();
}

void Renderer::SetOverrides(const PropertyBlock& overrides) {
    _overrides = overrides;
    LeaveBatch();
}

void Renderer::SetCastsShadows(bool casts) {
    _castsShadows = casts;
    LeaveBatch();
}

void Renderer::SetReceivesShadows(bool receives) {
    _receivesShadows = receives;
    LeaveBatch();
}

// The reference leads into the cache, which MarkChanged empties. A disabled renderer computes its
// bounds anew at each call.
const Bounds& Renderer::WorldBounds() const {
    // Only an enabled renderer hears of its transform's moves.
    if (!_bounds || !(_sceneSlot || _batch)) {
        // Reading the pose is what makes the transform report its next move.
        GetTransform().LocalToWorld();
        _bounds = ComputeBounds();
    }
    return *_bounds;
}

bool Renderer::IsVisible() const {
    return (_sceneSlot || _batch) && PerEngine<RenderScene>().IsSeenByAnyCamera(*this);
}

Event<bool>& Renderer::VisibilityChanged() {
    if (!std::exchange(_isWatched, true)) {
        PerEngine<RenderScene>().WatchVisibility(*this);
    }
    return _visibilityChanged;
}

void Renderer::OnEnable() {
    PerEngine<RenderScene>().Add(*this);
    GetTransform().AddWatcher(*this);
    MarkChanged();
}

void Renderer::OnDisable() {
    GetTransform().RemoveWatcher(*this);
    // Leaving the batch puts the renderer back into the scene, so this must come before Remove.
    MarkChanged();
    PerEngine<RenderScene>().Remove(*this);
    ReportVisibility(false);
}

void Renderer::MarkChanged() {
    _bounds.reset();
    LeaveBatch();
}

void Renderer::AllowBatching(float cellSize) {
    LeaveBatch();
    _batchCellSize = cellSize;
    // Dates the last change RestFrames before frame 0, as if the rest were already over.
    // LeaveBatch has to run first, as it can overwrite this date.
    _changeFrame = -StaticBatches::RestFrames;
}

void Renderer::LeaveBatch() {
    // A change restarts the wait for a batch even when the renderer is in none.
    if (_batchCellSize > 0.0f) {
        _changeFrame = Time::FrameCount();
    }
    // `_batch` is cleared before the two calls, so both find the renderer unbatched.
    if (StaticBatch* batch = std::exchange(_batch, nullptr)) {
        batch->Remove(*this);
        PerEngine<RenderScene>().Add(*this);
    }
}

void Renderer::ReportVisibility(bool isVisible) {
    // The new state is stored before the event is raised, and an unchanged state raises nothing.
    if (std::exchange(_wasVisible, isVisible) != isVisible) {
        _visibilityChanged.Raise(isVisible);
    }
}

}  // namespace switchback
