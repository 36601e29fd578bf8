/*
 * Gathers the draw items of one picture from batches, loose renderers, canvases, the sky and debug
 * lines, and puts them in drawing order. Collecting for a camera stores the view and shadow volume
 * first, because the later culling and distance steps read them from the members. The sources
 * share one last step, which fills in queue and distance and files the item as visible, as a
 * shadow caster or as both. Sorting then finds where the opaque items end.
 */
#include "engine/render/detail/draw_list.h"

#include "engine/assets/content.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/detail/render_scene.h"
#include "engine/render/detail/ribbon.h"
#include "engine/render/detail_group.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace switchback {

namespace {

/// A share of the picture's height.
constexpr float DebugLineWidth = 0.002f;

bool IsOpaque(const DrawItem& item) {
    return item.queue <= RenderQueue::LastOpaque;
}

using Materials = std::span<const std::shared_ptr<Material>>;

// An empty list counts as bending, and a missing material as not bending.
bool AllBend(Materials materials) {
    return std::ranges::all_of(materials,
                               [](const auto& material) { return material && material->GetShader()->State().bends; });
}

// Opaque items go near to far. The others go by sorting order and then far to near, so that they
// blend over what lies behind them. A NaN distance would break the strict ordering that the sort
// needs; Add keeps such items out.
bool ComesBefore(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) {
        return a.queue < b.queue;
    }
    if (IsOpaque(a)) {
        return a.distance < b.distance;
    }
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.distance > b.distance;
}

}  // namespace

DrawList::DrawList()
    : _widgetMaterial(LoadResource<Material>("materials/widget")),
      _overlayMaterial(LoadResource<Material>("materials/sprite_overlay")),
      _skySphere(LoadResource<Mesh>("primitive:sphere")) {}

void DrawList::CollectForCamera(const Camera& camera, const View& view, const std::optional<Frustum>& shadowVolume,
                                std::span<const CanvasDraw> canvases) {
    _view = view;
    _shadowVolume = shadowVolume;
    _items.clear();
    _casters.clear();

    RenderScene& scene = PerEngine<RenderScene>();
    const LayerMask layers = camera.CullingMask();
    for (const DetailGroup* group : scene.DetailGroups()) {
        if (layers.Contains(group->Owner().Layer())) {
            group->ChooseLevel(view);
        }
    }
    // A renderer is off the loose list while it is in a batch, so the batches are updated before
    // that list is walked.
    scene.Batches().Update(scene, view);
    AddBatches(layers);
    for (Renderer* renderer : scene.LooseRenderers()) {
        if (!renderer->_isWrongDetail && layers.Contains(renderer->Owner().Layer())) {
            Guarded([&] { AddRenderer(*renderer); });
        }
    }
    for (const CanvasDraw& canvas : canvases) {
        const bool isOwn = canvas.space == CanvasSpace::Camera && canvas.camera == &camera;
        if (layers.Contains(canvas.layer) && (isOwn || canvas.space == CanvasSpace::World)) {
            AddCanvas(canvas);
        }
    }
    if (camera.Clears() == CameraClear::ColorAndDepth) {
        AddSkybox();
    }
    if (Camera::Main() == &camera) {
        // The items keep pointers to their meshes, so the two kinds of line need a mesh each:
        // refilling a shared one would change the first item's strips too.
        AddDebugLines(true, _debugStrips, *_widgetMaterial);
        AddDebugLines(false, _debugStripsOnTop, *_overlayMaterial);
    }
    Sort();
}

void DrawList::CollectOverlay(std::span<const CanvasDraw> canvases) {
    _view = {};
    _items.clear();
    for (const CanvasDraw& canvas : canvases) {
        if (canvas.space == CanvasSpace::Overlay) {
            AddCanvas(canvas);
        }
    }
    // Over the screen, only the order of the canvases counts.
    std::ranges::stable_sort(_items, {}, &DrawItem::sortingOrder);
    // With a count of 0, Transparent() returns the whole list and ReviewOpaque has nothing to
    // visit.
    _opaqueCount = 0;
}

DrawList::Uses DrawList::UsesOf(const Bounds& bounds, Materials materials, bool castsShadows) const {
    // Sees() allows for both the bent and the straight box, which far away lie well apart.
    const bool isSeen = _view.Sees(bounds) && (!AllBend(materials) || _view.frustum.Touches(_view.bend.Around(bounds)));
    // Casting is tested apart from visibility, so a thing outside the picture can still throw a
    // shadow into it.
    return {isSeen, castsShadows && _shadowVolume && _shadowVolume->Touches(bounds)};
}

void DrawList::AddRenderer(Renderer& renderer) {
    const MaterialList& materials = renderer.SharedMaterials();
    const Bounds& bounds = renderer.WorldBounds();
    const Uses uses = UsesOf(bounds, materials, renderer.CastsShadows());
    if (materials.empty() || (!uses.isSeen && !uses.castsShadow)) {
        return;
    }
    const Geometry geometry = renderer.Prepare(_view);
    for (std::size_t part = 0; geometry.mesh && part < geometry.mesh->Data().PartCount(); ++part) {
        // Surplus parts share the last material: with 3 parts and 2 materials, the parts take
        // materials 0, 1 and 1.
        Add({.mesh = geometry.mesh,
             .part = geometry.mesh->Data().Part(part),
             .material = materials[std::min(part, materials.size() - 1)].get(),
             .overrides = renderer.Overrides().IsEmpty() ? nullptr : &renderer.Overrides(),
             .texture = geometry.texture,
             .toWorld = geometry.toWorld,
             .receivesShadows = renderer.ReceivesShadows(),
             .sortingOrder = renderer.SortingOrder()},
            bounds.center, uses);
    }
}

// Closes the gaps in place. If 2 of 5 opaque items are refused, the 3 kept ones move to the front,
// slots 3 and 4 are erased, and the transparent items follow from slot 3.
void DrawList::ReviewOpaque(const std::function<bool(DrawItem&)>& review) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _opaqueCount; ++i) {
        if (review(_items[i])) {
            _items[kept++] = _items[i];
        }
    }
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(kept),
                 _items.begin() + static_cast<std::ptrdiff_t>(_opaqueCount));
    _opaqueCount = kept;
}

void DrawList::AddBatches(LayerMask layers) {
    StaticBatches& batches = PerEngine<RenderScene>().Batches();
    for (StaticBatch& batch : batches.All()) {
        const Uses uses = layers.Contains(batch.key.layer)
                              ? UsesOf(batch.bounds, {&batch.key.material, 1}, batch.key.castsShadows)
                              : Uses();
        if (uses.isSeen || uses.castsShadow) {
            const Mesh& mesh = batches.MergedMesh(batch, _view);
            Add({.mesh = &mesh,
                 .part = mesh.Data().Part(0),
                 .material = batch.key.material.get(),
                 .receivesShadows = batch.key.receivesShadows,
                 .batch = &batch},
                batch.bounds.center, uses);
        }
    }
}

// Only a canvas in the world is tested against the view. Canvases are filed as visible but not as
// shadow casters.
void DrawList::AddCanvas(const CanvasDraw& canvas) {
    const bool isInWorld = canvas.space == CanvasSpace::World;
    if (!canvas.mesh || (isInWorld && !_view.Sees(canvas.mesh->LocalBounds().Transformed(canvas.toWorld)))) {
        return;
    }
    for (const CanvasBatch& batch : canvas.batches) {
        Add({.mesh = canvas.mesh,
             .part = batch.part,
             .material = batch.material ? batch.material.get() : _widgetMaterial.get(),
             .texture = batch.texture.get(),
             .toWorld = canvas.toWorld,
             .isOnScreen = !isInWorld,
             .sortingOrder = canvas.sortingOrder},
            TranslationOf(canvas.toWorld), {.isSeen = true});
    }
}

void DrawList::AddSkybox() {
    Add({.mesh = _skySphere.get(),
         .part = _skySphere->Data().Part(0),
         .material = RenderSettings::Current().skybox.get(),
         .toWorld = ComposeMatrix(_view.eye, IdentityRotation, Vector3(_view.farDistance))},
        _view.eye, {.isSeen = true});
}

void DrawList::AddDebugLines(bool testsDepth, Mesh& strips, const Material& material) {
    MeshData& data = strips.Edit();
    data.Clear();
    for (const DebugLine& line : DebugLines()) {
        // Divides the wanted share of the picture's height by the share that one world unit takes
        // at this point. Where a unit covers 0.1 of the height, the strip is 0.02 units wide, so
        // far lines look as thick as near ones.
        const auto pointAt = [&](Vector3 position) {
            return RibbonPoint{position, DebugLineWidth / _view.ScreenHeightOf(1.0f, position), line.color};
        };
        if (line.testsDepth == testsDepth) {
            AddRibbon(data, std::array{pointAt(line.from), pointAt(line.to)}, false, _view.eye);
        }
    }
    Add({.mesh = &strips, .part = data.Part(0), .material = &material}, _view.eye, {.isSeen = true});
}

// Distance is measured along the view direction: a centre 4 units ahead and 3 to the side gets 4,
// not 5. The casters are not sorted, so a NaN distance keeps an item out of the visible list only.
void DrawList::Add(DrawItem item, Vector3 center, Uses uses) {
    if (!item.material || item.part.indexCount == 0) {
        return;
    }
    item.queue = item.material->Queue();
    item.distance = Dot(center - _view.eye, _view.forward);
    if (uses.isSeen && !std::isnan(item.distance)) {
        _items.push_back(item);
    }
    if (uses.castsShadow && item.material->GetShader()->State().castsShadows) {
        _casters.push_back(item);
    }
}

void DrawList::Sort() {
    std::ranges::stable_sort(_items, ComesBefore);
    // The queue is compared first, so the opaque items form the front of the list and their count
    // is also the index of the first transparent one.
    _opaqueCount = static_cast<std::size_t>(std::ranges::count_if(_items, IsOpaque));
}

}  // namespace switchback
