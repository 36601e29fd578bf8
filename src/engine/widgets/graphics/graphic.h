#pragma once

#include <memory>
#include <optional>

#include "engine/widgets/graphics/widget_mesh.h"
#include "engine/widgets/widget.h"

namespace switchback {

class Material;

/// Something that a canvas draws in a rectangle, and that a touch can land on.
class Graphic : public Widget, private TransformWatcher {
public:
    void Fields(FieldVisitor& field) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// A second colour, multiplied in, with which a control shows its state.
    Color Tint() const { return _tint; }
    void SetTint(Color tint);

    /// None is the plain widget material.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);

    /// Whether touches stop here, however transparent it is. Off unless content or code asks for it.
    bool CatchesTouches() const { return _catchesTouches; }
    void SetCatchesTouches(bool catches) { _catchesTouches = catches; }

    /// What it draws, kept until its look, its rectangle or the screen's density changes.
    const WidgetMesh& Shape(float pixelsPerUnit);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void BuildShape(WidgetMesh& mesh, const Rect& rect, float pixelsPerUnit) const = 0;
    /// Call when `BuildShape` would now give something else.
    void InvalidateShape();

private:
    void OnTransformMoved() override;
    void Repaint() const;

    Color _color = Colors::White;
    std::shared_ptr<Material> _material;
    bool _catchesTouches = false;

    Color _tint = Colors::White;
    WidgetMesh _shape;
    std::optional<Rect> _shapeRect;
    float _shapeDensity = 0.0f;
};

}  // namespace switchback
