/*
 * Keeps the painted quads of a root canvas between frames and hands them out as draws. AddDraws
 * repaints only when the painter is stale or the pixel density has changed. Paint then walks the
 * hierarchy, and PaintGraphic adds each graphic to the sheet of its sorting canvas. Vertices are
 * in the root's space and the root's matrix goes with each draw, so moving the root alone needs no
 * repaint.
 */
#include "engine/widgets/canvas/canvas_painter.h"

#include "engine/render/camera.h"
#include "engine/widgets/canvas/canvas_walk.h"
#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/graphics/shadow.h"

namespace switchback {
namespace {

/// Text whose size on the screen varies is drawn at a few sizes only, so that it does not fill the atlas.
constexpr float DensityStepsPerDoubling = 3.0f;
constexpr float SmallestDensity = 0.125f;
constexpr float LargestDensity = 8.0f;
constexpr float ScaleTolerance = 0.001f;

float RoundedUpToStep(float density) {
    // The comparison sends zero and NaN to the smallest density, which keeps the logarithm finite.
    // A density of 1.5 is 0.585 doublings, or 1.75 steps; rounded up to 2 steps it gives about
    // 1.59.
    const float doublings = std::log2(density >= SmallestDensity ? std::min(density, LargestDensity) : SmallestDensity);
    return std::exp2(std::ceil(doublings * DensityStepsPerDoubling) / DensityStepsPerDoubling);
}

float PixelsPerUnit(const Canvas& root) {
    if (root.Mode() != CanvasMode::World) {
        return root.ScaleFactor();
    }
    const Ref<Camera> camera = root.ViewCamera();
    if (!camera) {
        return 1.0f;
    }
    const Vector3 center = root.GetTransform().Position();
    // Measured along the camera's right rather than the canvas's own axis, so that a canvas turned
    // away from the camera does not lose density.
    const Vector3 oneUnit = camera->GetTransform().Right() * root.GetTransform().WorldScale().x;
    const float pixels =
        std::abs(camera->WorldToScreenPoint(center + oneUnit).x - camera->WorldToScreenPoint(center).x);
    // A camera that draws into a small texture still shows its picture across the screen.
    const float enlargement = camera->Target() ? ScreenSize().x / std::max(camera->PixelViewport().width, 1.0f) : 1.0f;
    // In steps, because AddDraws repaints at each change of density, and a moving camera would
    // otherwise cause one every frame.
    return RoundedUpToStep(pixels * enlargement);
}

CanvasSpace SpaceOf(const Canvas& root) {
    if (root.Mode() == CanvasMode::World) {
        return CanvasSpace::World;
    }
    return root.ViewCamera() ? CanvasSpace::Camera : CanvasSpace::Overlay;
}

}  // namespace

void CanvasPainter::AddDraws(const Canvas& root, std::vector<CanvasDraw>& draws) {
    const float density = PixelsPerUnit(root);
    // The mark is cleared before painting, so an Invalidate that arrives during Paint still counts
    // for the next call.
    if (std::exchange(_isStale, false) || density != _pixelsPerUnit) {
        _pixelsPerUnit = density;
        Paint(root);
    }
    for (const std::unique_ptr<Sheet>& sheet : std::span(_sheets).first(_sheetCount)) {
        if (!sheet->quads.Batches().empty()) {
            draws.push_back({.space = SpaceOf(root),
                             .camera = root.GetCamera().Get(),
                             .layer = sheet->canvas->Owner().Layer(),
                             .sortingOrder = sheet->canvas->SortingOrder(),
                             .toWorld = root.GetTransform().LocalToWorld(),
                             .mesh = &sheet->quads.GetMesh(),
                             .batches = sheet->quads.Batches()});
        }
    }
}

void CanvasPainter::Paint(const Canvas& root) {
    _sheetCount = 0;
    // Claims the first sheet for the root, even when the first graphic visited belongs to a nested
    // canvas that overrides sorting.
    SheetFor(root);
    WalkCanvas(root, Faded::Skip, [&](Graphic& graphic, const CanvasContext& context) {
        Guarded([&] { PaintGraphic(graphic, context, root); });
    });
}

void CanvasPainter::PaintGraphic(Graphic& graphic, const CanvasContext& context, const Canvas& root) {
    // Reading the pose is what makes the transform report its next move.
    graphic.GetTransform().LocalToWorld();

    Color color = graphic.GetColor() * graphic.Tint();
    color.a *= context.alpha;
    // A material of its own may have other work than to be seen, such as marking the stencil.
    if ((color.a <= 0.0f && !graphic.GetMaterial()) || (context.clip && context.clip->IsEmpty())) {
        return;
    }

    // The length of the matrix's second column is the graphic's scale along its own height,
    // whatever its rotation.
    const float scale = Length(Vector3(context.toRoot[1]));
    // Without the tolerance, a rounding error such as 1.0001 would be taken up a whole step, to
    // 1.26 times the density.
    const bool isUnscaled = std::abs(scale - 1.0f) < ScaleTolerance;
    const WidgetMesh& shape = graphic.Shape(isUnscaled ? _pixelsPerUnit : _pixelsPerUnit * RoundedUpToStep(scale));

    QuadPlacement placement{.toCanvas = context.toRoot, .clip = context.clip, .material = graphic.GetMaterial()};
    // Only upright, unscaled graphics on a canvas that covers the screen have rows that line up
    // with pixels, so only their glyphs get snapped. At 2 pixels to a unit, a pixel is 0.5 units
    // high.
    if (root.Mode() != CanvasMode::World && std::abs(context.toRoot[1].y - 1.0f) < ScaleTolerance) {
        placement.screenBottom = root.GetRectTransform().LocalRect().y;
        placement.pixelHeight = 1.0f / _pixelsPerUnit;
    }

    QuadBatcher& quads = SheetFor(*context.sortingCanvas);
    if (const Shadow* shadow = FindEnabled<Shadow>(graphic.Owner())) {
        QuadPlacement shifted = placement;
        // The offset goes through the graphic's matrix, so the shadow turns and scales with it.
        // Its quads are added first and thus lie behind.
        shifted.toCanvas[3] = context.toRoot * Vector4(shadow->Offset(), 0.0f, 1.0f);
        for (const WidgetQuad& quad : shape) {
            // White keeps the graphic's tint out of the shadow, which takes over only the alpha: a
            // shadow of alpha 0.5 under a half faded graphic ends at 0.25.
            quads.Add(quad, shadow->EffectColor() * Colors::White.WithAlpha(color.a * quad.color.a), shifted);
        }
    }
    for (const WidgetQuad& quad : shape) {
        quads.Add(quad, quad.color * (quad.keepsOwnColor ? Colors::White.WithAlpha(color.a) : color), placement);
    }
}

// Finds the sheet begun for this canvas in the current paint, or takes a spare, cleared of its old
// quads. Sheets are held by pointer, so a returned batcher stays in place when the list grows.
QuadBatcher& CanvasPainter::SheetFor(const Canvas& canvas) {
    for (const std::unique_ptr<Sheet>& sheet : std::span(_sheets).first(_sheetCount)) {
        if (sheet->canvas == &canvas) {
            return sheet->quads;
        }
    }
    if (_sheetCount == _sheets.size()) {
        _sheets.push_back(std::make_unique<Sheet>());
    }
    Sheet& sheet = *_sheets[_sheetCount++];
    sheet.canvas = canvas;
    sheet.quads.Clear();
    return sheet.quads;
}

}  // namespace switchback
