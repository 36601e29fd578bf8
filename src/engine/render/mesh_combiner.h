#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace switchback {

class MeshRenderer;

/// The side of the ground squares within which static meshes are merged; each square is culled as one.
inline constexpr float DefaultBatchCellSize = 6.0f;

/// Has the opaque mesh renderers on and under the object, inactive ones too, drawn as a few large meshes. They stay
/// what they are: one that moves, changes or is disabled leaves its batch, and comes back when it has rested for a
/// while.
void BatchStatic(const SceneObject& root);

/// The same for the renderers on just these objects.
void BatchStatic(std::span<const Ref<SceneObject>> objects);

/// Batches the meshes under its search roots, a share of them in every frame, also while game time stands still.
class MeshCombiner : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetSearchRoots(std::vector<Ref<SceneObject>> roots) { _searchRoots = std::move(roots); }

    void CombineAll();

    bool IsCombining() const { return !_waiting.empty(); }
    bool IsCombined() const { return _hasBegun && _waiting.empty(); }

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    void Combine(std::size_t count);

    std::vector<Ref<SceneObject>> _searchRoots;
    float _cellSize = DefaultBatchCellSize;
    std::size_t _renderersPerFrame = 500;

    std::vector<Ref<MeshRenderer>> _waiting;
    bool _hasBegun = false;
};

}  // namespace switchback
