/*
 * Keeps what a graphic looks like and tells its canvas when to draw it again. A change of colour,
 * tint, material or transform asks only for a repaint. The mesh is cached by Shape and rebuilt
 * when the rectangle or density differs from the last one, or after InvalidateShape.
 */
#include "engine/widgets/graphics/graphic.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/widgets/canvas/canvas.h"

namespace switchback {

void Graphic::Fields(FieldVisitor& field) {
    Widget::Fields(field);
    field("color", _color);
    field("material", _material);
    field("catchesTouches", _catchesTouches);
}

void Graphic::SetColor(Color color) {
    if (std::exchange(_color, color) != color) {
        Repaint();
    }
}

void Graphic::SetTint(Color tint) {
    if (std::exchange(_tint, tint) != tint) {
        Repaint();
    }
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    Repaint();
}

const WidgetMesh& Graphic::Shape(float pixelsPerUnit) {
    const Rect rect = GetRectTransform().LocalRect();
    if (_shapeRect != rect || _shapeDensity != pixelsPerUnit) {
        _shapeRect = rect;
        _shapeDensity = pixelsPerUnit;
        _shape.clear();
        // A rectangle turned inside out draws nothing; the empty mesh is cached like any other.
        if (rect.width >= 0.0f && rect.height >= 0.0f) {
            BuildShape(_shape, rect, pixelsPerUnit);
        }
    }
    return _shape;
}

void Graphic::OnEnable() {
    GetTransform().AddWatcher(*this);
    Canvas::Invalidate(Owner());
}

void Graphic::OnDisable() {
    GetTransform().RemoveWatcher(*this);
    Canvas::Invalidate(Owner());
}

void Graphic::InvalidateShape() {
    // An empty optional equals no rectangle, so the next Shape call rebuilds even if the size is
    // the same.
    _shapeRect.reset();
    Repaint();
}

void Graphic::OnTransformMoved() {
    Repaint();
}

void Graphic::Repaint() const {
    if (IsActiveAndEnabled()) {
        Canvas::Invalidate(Owner());
    }
}

}  // namespace switchback
