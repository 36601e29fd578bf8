#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/widgets/canvas/quad_batcher.h"

namespace switchback {

class Canvas;
class Graphic;
struct CanvasContext;

/// Turns the graphics of one root canvas into meshes, and keeps those until something under it changes.
class CanvasPainter {
public:
    void Invalidate() { _isStale = true; }

    void AddDraws(const Canvas& root, std::vector<CanvasDraw>& draws);

private:
    /// What is drawn with one sorting order.
    struct Sheet {
        Ref<const Canvas> canvas;
        QuadBatcher quads;
    };

    void Paint(const Canvas& root);
    void PaintGraphic(Graphic& graphic, const CanvasContext& context, const Canvas& root);
    QuadBatcher& SheetFor(const Canvas& canvas);

    bool _isStale = true;
    float _pixelsPerUnit = 0.0f;
    std::vector<std::unique_ptr<Sheet>> _sheets;  ///< Those beyond the count are spares that keep their memory.
    std::size_t _sheetCount = 0;
};

}  // namespace switchback
