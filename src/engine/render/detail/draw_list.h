#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/canvas_draw.h"
#include "engine/render/detail/draw_item.h"
#include "engine/render/detail/view.h"
#include "engine/scene/layers.h"

namespace switchback {

class Renderer;

/// Gathers and sorts what one picture is made of. It is kept from picture to picture for its memory.
class DrawList {
public:
    DrawList();

    /// `shadowVolume` is the space whose casters are wanted, if any are.
    void CollectForCamera(const Camera& camera, const View& view, const std::optional<Frustum>& shadowVolume,
                          std::span<const CanvasDraw> canvases);

    void CollectOverlay(std::span<const CanvasDraw> canvases);

    std::span<const DrawItem> Opaque() const { return std::span(_items).first(_opaqueCount); }
    std::span<const DrawItem> Transparent() const { return std::span(_items).subspan(_opaqueCount); }
    std::span<const DrawItem> ShadowCasters() const { return _casters; }

    /// Lets `review` change each opaque item, or leave it out by returning false. The order stays.
    void ReviewOpaque(const std::function<bool(DrawItem&)>& review);

private:
    /// What a thing is needed for.
    struct Uses {
        bool isSeen = false;
        bool castsShadow = false;
    };

    Uses UsesOf(const Bounds& bounds, std::span<const std::shared_ptr<Material>> materials, bool castsShadows) const;
    void AddRenderer(Renderer& renderer);
    void AddBatches(LayerMask layers);
    void AddCanvas(const CanvasDraw& canvas);
    void AddSkybox();
    void AddDebugLines(bool testsDepth, Mesh& strips, const Material& material);
    void Add(DrawItem item, Vector3 center, Uses uses);
    void Sort();

    std::shared_ptr<Material> _widgetMaterial;
    std::shared_ptr<Material> _overlayMaterial;
    std::shared_ptr<Mesh> _skySphere;
    Mesh _debugStrips;
    Mesh _debugStripsOnTop;

    View _view;
    std::optional<Frustum> _shadowVolume;
    std::vector<DrawItem> _items;
    std::vector<DrawItem> _casters;
    std::size_t _opaqueCount = 0;
};

}  // namespace switchback
