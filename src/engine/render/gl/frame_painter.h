#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/detail/draw_list.h"
#include "engine/render/gl/occlusion_culling.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"

namespace switchback {

/// Draws whole frames: every camera with its shadows and passes, then the overlay. Only an engine with graphics has
/// one.
class FramePainter {
public:
    FramePainter(std::shared_ptr<GlContext> context, GraphicsOptions options);

    /// Gives the running engine graphics.
    static void Start(std::shared_ptr<GlContext> context, GraphicsOptions options);

    /// Null when the running engine has no graphics.
    static FramePainter* Find();

    /// Whether the current context is the processor playing a graphics card.
    static bool IsSoftwareDriver();

    const RenderTexture& DrawScreen();
    void DrawToTarget(Camera& camera);

    /// Copies the last screen that was drawn to the window's back buffer.
    void CopyToWindow() const;

    GlTarget& TargetOf(const RenderTexture& texture) const { return _painter.TargetOf(texture); }

private:
    using Scratch = std::unique_ptr<RenderTexture>;

    /// Makes the texture anew when it does not have this size.
    static const RenderTexture& Fit(Scratch& scratch, Vector2Int size, int samples);

    void CollectCanvases();
    void DrawCamera(Camera& camera, const RenderTexture& destination);
    void DrawThroughPasses(const Camera& camera, std::vector<std::shared_ptr<Material>> passes, Vector2Int size,
                           const RenderTexture& destination, const PixelRect& area);
    void DrawView(const Camera& camera, GlTarget& target, const PixelRect& area);
    void DrawOverlay(GlTarget& screen);

    std::shared_ptr<GlContext> _context;  ///< First, so that it outlasts the rest.
    GraphicsOptions _options;
    Painter _painter;
    ShadowMap _shadowMap;
    DrawList _list;
    OcclusionCulling _occlusion;
    std::shared_ptr<Material> _copyMaterial;
    std::vector<CanvasDraw> _canvases;

    Scratch _screen;
    Scratch _beforePasses;
    std::array<Scratch, 2> _betweenPasses;
};

}  // namespace switchback
