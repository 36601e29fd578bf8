/*
 * Draws a rectangle on the ground from four corners, with an outline and an optional direction
 * line. A change of measures leads to Redraw, and Draw then brings the line up to date as well,
 * while switching the line on or off leaves the mesh alone.
 */
#include "presentation/shapes/rectangle_shape.h"

#include "engine/assets/fields.h"
#include "engine/render/line_renderer.h"

namespace switchback {

void RectangleShape::Fields(FieldVisitor& field) {
    Shape::Fields(field);
    field("_length", _length);
    field("_width", _width);
    field("_centerOnEdge", _centerOnEdge);
    field("_drawDirection", _drawDirection);
    field("_directionLineRenderer", _directionLineRenderer);
}

void RectangleShape::SetDrawDirection(bool drawDirection) {
    _drawDirection = drawDirection;
    UpdateDirectionLine();
}

void RectangleShape::Set(float length, float width, bool centerOnEdge) {
    if (Differs(length, _length) || Differs(width, _width) || centerOnEdge != _centerOnEdge) {
        _length = length;
        _width = width;
        _centerOnEdge = centerOnEdge;
        Redraw();
    }
}

void RectangleShape::Draw(ShapeBuffers& buffers) {
    // The point of the rectangle that sits on the object. For a width of 1 and a length of 4, z
    // runs from -2 to 2 when centred and from 0 to 4 on the edge.
    const Vector2 origin(0.5f, _centerOnEdge ? 0.0f : 0.5f);
    for (const Vector2& uv : {Vector2(1, 0), Vector2(0, 0), Vector2(0, 1), Vector2(1, 1)}) {
        const Vector2 corner = (uv - origin) * Vector2(_width, _length);
        buffers.Vertices.emplace_back(corner.x, 0.0f, corner.y);
        // Written straight into the outline's own x-y plane, so it needs no Trace.
        buffers.Borders[0].emplace_back(corner, 0.0f);
        buffers.UVs.push_back(uv);
    }
    buffers.AddTriangle(1, 2, 0);
    buffers.AddTriangle(2, 3, 0);
    UpdateDirectionLine();
}

void RectangleShape::UpdateDirectionLine() {
    if (_drawDirection) {
        ShowDirectionLine(_directionLineRenderer, 0.0f, _length);
    } else {
        RemoveDirectionLine(_directionLineRenderer);
    }
}

}  // namespace switchback
