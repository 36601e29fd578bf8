#pragma once

#include <vector>

#include "engine/render/detail/static_batches.h"
#include "engine/render/detail/view.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/ref.h"

namespace switchback {

class Camera;
class CanvasSource;
class DetailGroup;
class Light;

/// Everything that is enabled and has a part in the picture. Components add and remove themselves.
class RenderScene : public System {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    void Add(Light& light) { _lights.push_back(&light); }
    void Remove(Light& light) { std::erase(_lights, &light); }
    void Add(DetailGroup& group) { _detailGroups.push_back(&group); }
    void Remove(DetailGroup& group) { std::erase(_detailGroups, &group); }

    /// A renderer is taken off this list for as long as it is in a batch.
    const std::vector<Renderer*>& LooseRenderers() const { return _renderers; }
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    const std::vector<DetailGroup*>& DetailGroups() const { return _detailGroups; }
    StaticBatches& Batches() { return _batches; }

    /// The most intense light; null when there is none.
    const Light* Sun() const;

    const Bend& CurrentBend() const { return _bend; }
    void SetBend(const Bend& bend) { _bend = bend; }

    CanvasSource* GetCanvasSource() const { return _canvasSource; }
    void SetCanvasSource(CanvasSource* source) { _canvasSource = source; }

    bool IsSeenByAnyCamera(const Renderer& renderer) const;
    void WatchVisibility(Ref<Renderer> renderer) { _watched.push_back(std::move(renderer)); }

    void Step(Phase phase) override;

private:
    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<DetailGroup*> _detailGroups;
    std::vector<Ref<Renderer>> _watched;
    StaticBatches _batches;
    Bend _bend;
    CanvasSource* _canvasSource = nullptr;
};

}  // namespace switchback
