#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/matrix.h"
#include "engine/render/property_block.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/transform.h"

namespace switchback {

class Material;
class Mesh;
struct StaticBatch;
struct View;

using MaterialList = std::vector<std::shared_ptr<Material>>;

/// What a renderer gives a camera to draw.
struct Geometry {
    const Mesh* mesh = nullptr;
    Matrix4 toWorld;
    const Texture* texture = nullptr;  ///< In place of the material's main texture.
};

/// Base of everything that cameras draw. Each part of its geometry takes the material in the slot of the same number,
/// or the last one; with no material, nothing is drawn.
class Renderer : public Component, private TransformWatcher {
public:
    void Fields(FieldVisitor& field) override;

    /// The materials as they are, which other renderers may be using too.
    const MaterialList& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(MaterialList materials);

    /// The first slot; empty when there is none.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// Materials that are safe to change: each shared one is first replaced by a copy that only this renderer uses.
    const MaterialList& OwnMaterials();

    /// The first of OwnMaterials(). Throws when there is none.
    Material& OwnMaterial();

    /// Values that win over those of the materials, for this renderer alone.
    const PropertyBlock& Overrides() const { return _overrides; }
    void SetOverrides(const PropertyBlock& overrides);

    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts);
    bool ReceivesShadows() const { return _receivesShadows; }
    void SetReceivesShadows(bool receives);

    /// Among transparent things of one queue, a higher order is drawn later.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Also right while the object is inactive.
    const Bounds& WorldBounds() const;

    /// Whether it is enabled and within the view of an enabled camera. The same with and without a window.
    bool IsVisible() const;

    /// Raised with IsVisible() at the end of each frame in which that changed, and when a visible renderer is disabled.
    /// Only renderers that were asked for this event are checked every frame.
    Event<bool>& VisibilityChanged();

    /// Whether it is drawn as a part of a larger mesh at the moment.
    bool IsBatched() const { return _batch != nullptr; }

    /// Builds what is to be drawn for this view.
    virtual Geometry Prepare(const View& view) = 0;

protected:
    /// `material` is the content path of the material that it has unless content says otherwise.
    Renderer(const std::string& material, bool usesShadows);

    void OnEnable() override;
    void OnDisable() override;

    virtual Bounds ComputeBounds() const = 0;

    /// Call when the geometry has changed.
    void MarkChanged();

    /// Lets its geometry, which must be the same for every view, be merged with that of its neighbours.
    void AllowBatching(float cellSize);

private:
    friend class DetailGroup;
    friend class DrawList;
    friend class RenderScene;
    friend class StaticBatches;

    void OnTransformMoved() override { MarkChanged(); }
    void OnLayerChanged() override { MarkChanged(); }
    void LeaveBatch();
    void ReportVisibility(bool isVisible);

    MaterialList _materials;
    bool _castsShadows;
    bool _receivesShadows;
    int _sortingOrder = 0;

    MaterialList _ownMaterials;
    PropertyBlock _overrides;
    mutable std::optional<Bounds> _bounds;
    std::optional<std::size_t> _sceneSlot;  ///< Its place in the RenderScene's list, while enabled and in no batch.
    Event<bool> _visibilityChanged;
    bool _isWatched = false;
    bool _wasVisible = false;
    bool _isWrongDetail = false;

    float _batchCellSize = 0.0f;  ///< 0 when it is not to be batched.
    long _changeFrame = 0;        ///< It joins a batch only some time after this.
    StaticBatch* _batch = nullptr;
};

}  // namespace switchback
