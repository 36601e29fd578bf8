#pragma once

#include <optional>
#include <vector>

#include "engine/render/canvas_draw.h"
#include "engine/widgets/graphics/widget_mesh.h"

namespace switchback {

/// How the quads of one graphic go into a canvas.
struct QuadPlacement {
    Matrix4 toCanvas{1.0f};
    std::optional<Rect> clip;
    std::shared_ptr<Material> material;
    /// For lining glyphs up with the screen: the canvas's height of the screen's bottom edge, and of one pixel.
    float screenBottom = 0.0f;
    std::optional<float> pixelHeight;
};

/// Gathers quads into one mesh, in as few batches as their order allows.
class QuadBatcher {
public:
    void Clear();
    void Add(const WidgetQuad& quad, Color color, const QuadPlacement& placement);

    const Mesh& GetMesh() const { return _mesh; }
    std::span<const CanvasBatch> Batches() const { return _batches; }

private:
    Mesh _mesh;
    std::vector<CanvasBatch> _batches;
};

}  // namespace switchback
