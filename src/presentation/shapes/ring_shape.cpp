/*
 * Draws a flat band as a strip of steps around the circle, with twice as many points on the outer
 * edge as on the inner one. The inner and outer edges go to separate borders, so each can have its
 * own outline. The step count comes from the outer radius, the longer of the two edges.
 */
#include "presentation/shapes/ring_shape.h"

#include "engine/assets/fields.h"

namespace switchback {

void RingShape::Fields(FieldVisitor& field) {
    Shape::Fields(field);
    field("_radius", _radius);
    field("_width", _width);
}

void RingShape::SetRadius(float radius) {
    radius = std::max(radius, MinExtent);
    if (Differs(radius, _radius)) {
        _radius = std::min(radius, MaxRadius);
        Redraw();
    }
}

// Unlike the separate setters, this lets the radius go down to 0 and takes the width as it is.
void RingShape::Set(float radius, float width) {
    radius = Clamp(radius, 0.0f, MaxRadius);
    if (Differs(radius, _radius) || Differs(width, _width)) {
        _radius = radius;
        _width = width;
        Redraw();
    }
}

void RingShape::Draw(ShapeBuffers& buffers) {
    const int steps = Steps();
    for (int step = 0; step < steps; ++step) {
        const float start = static_cast<float>(step) / static_cast<float>(steps);
        const float middle = (static_cast<float>(step) + 0.5f) / static_cast<float>(steps);
        const Vector3 outer = PointOnCircle(start) * OuterRadius();
        const Vector3 inner = PointOnCircle(start) * InnerRadius();
        const Vector3 outerMiddle = PointOnCircle(middle) * OuterRadius();
        buffers.Vertices.insert(buffers.Vertices.end(), {outer, inner, outerMiddle});
        buffers.UVs.insert(buffers.UVs.end(), {Vector2(start, 1.0f), Vector2(start, 0.0f), Vector2(middle, 1.0f)});
        Trace(buffers.Borders[0], std::array{inner});
        Trace(buffers.Borders[1], std::array{outer, outerMiddle});

        const int first = 3 * step;
        // Each step has three triangles, and the last two reach into the next step's outer (first
        // + 3) and inner (first + 4) vertices. With 3 steps, the last one starts at 6 and uses 9
        // and 10, the closing pair added after the loop.
        buffers.AddTriangle(first + 2, first, first + 1);
        buffers.AddTriangle(first + 2, first + 1, first + 4);
        buffers.AddTriangle(first + 2, first + 4, first + 3);
    }
    // The first two vertices once more, since the texture has come to its other end.
    buffers.Vertices.insert(buffers.Vertices.end(), {buffers.Vertices[0], buffers.Vertices[1]});
    buffers.UVs.insert(buffers.UVs.end(), {Vector2(1.0f, 1.0f), Vector2(1.0f, 0.0f)});
}

}  // namespace switchback
