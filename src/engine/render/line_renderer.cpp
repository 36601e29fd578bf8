/*
 * Builds a strip mesh from the points anew in each Prepare, since a strip turned towards the
 * camera depends on the eye. The points go to world space first, so the mesh is returned with an
 * identity matrix and the object's scale does not touch the width.
 */
#include "engine/render/line_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/detail/ribbon.h"
#include "engine/render/detail/view.h"
#include "engine/render/material.h"

namespace switchback {

LineRenderer::LineRenderer() : Renderer("materials/sprite", false) {}

void LineRenderer::Fields(FieldVisitor& field) {
    Renderer::Fields(field);
    field("points", _points);
    field("width", _width);
    field("startColor", _startColor);
    field("endColor", _endColor);
    field("isClosed", _isClosed);
    field("usesWorldSpace", _usesWorldSpace);
    field("alignment", _alignment);
}

void LineRenderer::SetPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    MarkChanged();
}

void LineRenderer::SetWidth(float width) {
    _width = width;
    MarkChanged();
}

// Colours have no part in ComputeBounds, and Prepare reads them afresh, so there is no MarkChanged
// here.
void LineRenderer::SetColors(const Color& start, const Color& end) {
    _startColor = start;
    _endColor = end;
}

void LineRenderer::SetUsesWorldSpace(bool usesWorldSpace) {
    _usesWorldSpace = usesWorldSpace;
    MarkChanged();
}

Geometry LineRenderer::Prepare(const View& view) {
    const Matrix4 toWorld = PointsToWorld();
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(_points.size());
    for (const Vector3& point : _points) {
        // The ribbon's size so far is this point's index: three points give 0, 0.5 and 1, however
        // far apart they lie.
        const float along =
            InverseLerp(0.0f, static_cast<float>(_points.size() - 1), static_cast<float>(ribbon.size()));
        ribbon.push_back({MultiplyPoint(toWorld, point), _width, Lerp(_startColor, _endColor, along)});
    }
    MeshData& strip = _strip.Edit();
    strip.Clear();
    AddRibbon(strip, ribbon, _isClosed, view.eye,
              _alignment == LineAlignment::Transform ? std::optional(-GetTransform().Forward()) : std::nullopt);
    return {&_strip, Matrix4(1.0f)};
}

Bounds LineRenderer::ComputeBounds() const {
    Bounds bounds = BoundsAround(_points).Transformed(PointsToWorld());
    // Adds half the width on each side, on every axis, as the strip may face any way.
    bounds.size += std::abs(_width);
    return bounds;
}

Matrix4 LineRenderer::PointsToWorld() const {
    return _usesWorldSpace ? Matrix4(1.0f) : GetTransform().LocalToWorld();
}

}  // namespace switchback
