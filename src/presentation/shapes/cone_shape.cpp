/*
 * Draws a sector, or a sector of a ring once the inner radius is large enough to count as a hole,
 * and keeps an optional line along its direction. Both forms lay their vertices in order around
 * the edge, so the vertex list doubles as the outline. The line follows the radii and is updated
 * by drawing as well as by the setters.
 */
#include "presentation/shapes/cone_shape.h"

#include "engine/assets/fields.h"
#include "engine/render/line_renderer.h"

namespace switchback {

void ConeShape::Fields(FieldVisitor& field) {
    Shape::Fields(field);
    field("_radius", _radius);
    field("_innerRadius", _innerRadius);
    field("_angle", _angle);
    field("_drawDirection", _drawDirection);
    field("_directionLineRenderer", _directionLineRenderer);
}

void ConeShape::SetRadius(float radius) {
    if (Change(_radius, std::max(radius, MinExtent))) {
        // Draw updates the line too, but Redraw stops before Draw when the shape has neither fill
        // nor outline.
        UpdateDirectionLine();
    }
}

void ConeShape::SetInnerRadius(float innerRadius) {
    if (Change(_innerRadius, std::max(innerRadius, 0.0f))) {
        UpdateDirectionLine();
    }
}

void ConeShape::SetDrawDirection(bool drawDirection) {
    _drawDirection = drawDirection;
    UpdateDirectionLine();
}

void ConeShape::Set(float radius, float innerRadius, float angle) {
    const auto take = [](float& measure, float value) {
        // False for a NaN.
        if (std::abs(value - measure) > Tolerance) {
            measure = value;
        }
    };
    take(_radius, radius);
    take(_innerRadius, innerRadius);
    take(_angle, angle);
    // One redraw serves the three measures, where the separate setters would each cause their own.
    Redraw();
    UpdateDirectionLine();
}

void ConeShape::OnCreate() {
    Shape::OnCreate();
    // A child found by name takes the place of the renderer read from the fields.
    if (const Ref<LineRenderer> line = FindDirectionLine()) {
        _directionLineRenderer = line;
    }
}

void ConeShape::Draw(ShapeBuffers& buffers) {
    if (HasHole()) {
        DrawRingSector(buffers);
    } else {
        DrawSector(buffers);
    }
    Trace(buffers.Borders[0], buffers.Vertices);
    UpdateDirectionLine();
}

void ConeShape::AddArcPoint(ShapeBuffers& buffers, int index, float radius) const {
    // Spreads the points evenly about the forward axis: 90 degrees over 4 points gives -45, -15,
    // 15 and 45. ArcPoints is at least 2, so the divisor isn't zero.
    const float yaw = _angle * static_cast<float>(index) / static_cast<float>(ArcPoints() - 1) - _angle * 0.5f;
    const Vector3 direction = FromYaw(yaw) * Vectors::Forward;
    buffers.Vertices.push_back(direction * radius);
    buffers.UVs.push_back(DiscUv(direction));
}

void ConeShape::DrawSector(ShapeBuffers& buffers) const {
    const int count = ArcPoints();
    buffers.Vertices.push_back(Vectors::Zero);
    buffers.UVs.emplace_back(0.0f, 0.0f);
    for (int i = 0; i < count; ++i) {
        AddArcPoint(buffers, i, _radius);
    }
    for (int i = 1; i < count; ++i) {
        buffers.AddTriangle(i + 1, 0, i);
    }
}

void ConeShape::DrawRingSector(ShapeBuffers& buffers) const {
    const int count = ArcPoints();
    for (int i = 0; i < count; ++i) {
        AddArcPoint(buffers, i, _radius);
    }
    // Backwards, so that the edge runs out along one arc and back along the other without crossing
    // itself.
    for (int i = count - 1; i >= 0; --i) {
        AddArcPoint(buffers, i, _innerRadius);
    }
    for (int outer = 0; outer + 1 < count; ++outer) {
        // The inner point at the same yaw: with a count of 3, outer points 0, 1, 2 face inner
        // points 5, 4, 3, and the first quad is (0, 1, 5) and (1, 4, 5).
        const int inner = 2 * count - 1 - outer;
        buffers.AddTriangle(outer, outer + 1, inner);
        buffers.AddTriangle(outer + 1, inner - 1, inner);
    }
}

void ConeShape::UpdateDirectionLine() {
    if (_drawDirection) {
        ShowDirectionLine(_directionLineRenderer, _innerRadius - DirectionOverhang, _radius + DirectionOverhang);
    } else {
        RemoveDirectionLine(_directionLineRenderer);
    }
}

}  // namespace switchback
