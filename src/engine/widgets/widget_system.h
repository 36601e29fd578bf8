#pragma once

#include <vector>

#include "engine/render/canvas_draw.h"
#include "engine/scene/per_engine.h"
#include "engine/widgets/pointer/pointer_router.h"

namespace switchback {

class Canvas;

/// Gives the widgets their part in the frame: touches first, layout after the late steps, meshes when the renderer
/// asks.
class WidgetSystem : public System, public CanvasSource {
public:
    WidgetSystem();

    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);
    /// The enabled ones, oldest first.
    const std::vector<Ref<Canvas>>& Canvases() const { return _canvases; }

    /// Fits the canvases to the screen and carries out the pending layout.
    void Settle();

    /// False until the renderer first asks for meshes.
    bool IsDrawing() const { return _isDrawing; }

    void Step(Phase phase) override;
    void CollectCanvases(std::vector<CanvasDraw>& draws) override;

private:
    std::vector<Ref<Canvas>> _canvases;
    PointerRouter _pointers;
    bool _isDrawing = false;
};

}  // namespace switchback
