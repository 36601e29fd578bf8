/*
 * Keeps the lists of what takes part in a picture. The lists of components hold plain pointers, so
 * an entry has to be removed before its object goes. In the draw phase, each watched renderer that
 * still exists is told whether it is visible.
 */
#include "engine/render/detail/render_scene.h"

#include "engine/render/camera.h"
#include "engine/render/canvas_draw.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace switchback {

void SetCanvasSource(CanvasSource* source) {
    // A source that withdraws at shutdown may come after the scene has gone.
    if (RenderScene* scene = source ? &PerEngine<RenderScene>() : FindPerEngine<RenderScene>()) {
        scene->SetCanvasSource(source);
    }
}

void RenderScene::Add(Renderer& renderer) {
    renderer._sceneSlot = _renderers.size();
    _renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    // Fills the gap with the last entry: removing A from A, B, C leaves C, B, and C gets slot 0.
    // The slot is cleared last because the renderer may itself be the last entry. A renderer
    // without a slot is ignored.
    if (const std::optional<std::size_t> slot = renderer._sceneSlot) {
        _renderers[*slot] = _renderers.back();
        _renderers[*slot]->_sceneSlot = slot;
        _renderers.pop_back();
        renderer._sceneSlot.reset();
    }
}

const Light* RenderScene::Sun() const {
    return _lights.empty() ? nullptr : *std::ranges::max_element(_lights, {}, &Light::Intensity);
}

bool RenderScene::IsSeenByAnyCamera(const Renderer& renderer) const {
    return std::ranges::any_of(_cameras, [&](const Camera* camera) {
        return camera->CullingMask().Contains(renderer.Owner().Layer()) &&
               camera->CurrentView().Sees(renderer.WorldBounds());
    });
}

void RenderScene::Step(Phase phase) {
    if (phase != Phase::Draw) {
        return;
    }
    std::erase_if(_watched, [](const Ref<Renderer>& renderer) { return !renderer; });
    // By index: a subscriber may start to watch another renderer.
    for (std::size_t i = 0; i < _watched.size(); ++i) {
        if (Renderer* renderer = _watched[i].Get()) {
            renderer->ReportVisibility(renderer->IsVisible());
        }
    }
}

}  // namespace switchback
