/*
 * Drives the widgets through the frame from a sorted list of canvases. Step routes touches in the
 * input phase and settles in the layout phase; CollectCanvases settles again before painting, so
 * changes made in between still reach the meshes.
 */
#include "engine/widgets/widget_system.h"

#include "engine/input/touch_input.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_painter.h"
#include "engine/widgets/layout/layout.h"

namespace switchback {

WidgetSystem::WidgetSystem() {
    // Systems step in the order of their making, and the frame's touches must be known before they are routed.
    TouchInput::Get();
    SetCanvasSource(this);
}

void WidgetSystem::Add(Canvas& canvas) {
    // Inserting at the upper bound keeps the list sorted by the order of Ref, with no later sort.
    _canvases.emplace(std::upper_bound(_canvases.begin(), _canvases.end(), Ref(canvas)), canvas);
}

void WidgetSystem::Remove(const Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void WidgetSystem::Settle() {
    for (const Ref<Canvas>& canvas : _canvases) {
        Guarded([&] { canvas->FitToScreen(); });
    }
    // Comes after the fitting, so that layout works with the canvases' new sizes.
    Layout::Flush();
}

void WidgetSystem::Step(Phase phase) {
    if (phase == Phase::Input) {
        for (const Touch& touch : TouchInput::Get().Touches()) {
            Guarded([&] { _pointers.Route(touch); });
        }
    } else if (phase == Phase::Layout) {
        Settle();
    }
}

void WidgetSystem::CollectCanvases(std::vector<CanvasDraw>& draws) {
    _isDrawing = true;
    Settle();
    for (const Ref<Canvas>& canvas : _canvases) {
        // Canvases that are not roots are fitted above but get no draws of their own here.
        if (canvas->IsRoot()) {
            canvas->Painter().AddDraws(*canvas, draws);
        }
    }
}

}  // namespace switchback
