#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/mesh.h"

namespace switchback {

class Camera;
class Material;
class Texture;

/// Triangles of a canvas that are drawn in one go.
struct CanvasBatch {
    MeshPart part;
    std::shared_ptr<Material> material;  ///< None means the plain widget material: texture times vertex colour.
    std::shared_ptr<Texture> texture;    ///< None means the material's own, or else white.
};

enum class CanvasSpace {
    Overlay,  ///< Over all cameras; `toWorld` leads to screen pixels, origin bottom left.
    Camera,   ///< By `camera` alone, when it sees `layer`; not bent and not hidden by the world.
    World,    ///< By every camera that sees `layer`, bent and depth-tested like the rest of the world.
};

/// One canvas, ready to draw. Canvases of one camera are drawn by ascending order, then far to near, then as listed.
struct CanvasDraw {
    CanvasSpace space = CanvasSpace::Overlay;
    const Camera* camera = nullptr;
    int layer = 0;
    int sortingOrder = 0;
    Matrix4 toWorld = Matrix4(1.0f);
    const Mesh* mesh = nullptr;  ///< Positions, uvs, colours, indices. Sent to the card again only after an Edit().
    std::span<const CanvasBatch> batches;
};

/// Hands the renderer the canvases of a frame.
class CanvasSource {
public:
    virtual ~CanvasSource() = default;

    /// Called before drawing, and never in a run without graphics. What the draws point to must stay as it is until
    /// the next call.
    virtual void CollectCanvases(std::vector<CanvasDraw>& draws) = 0;
};

/// Sets the running engine's one source, which must outlive the last frame.
void SetCanvasSource(CanvasSource* source);

}  // namespace switchback
