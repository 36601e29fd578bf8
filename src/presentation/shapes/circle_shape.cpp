/*
 * Draws a disc as a polygon whose corners all lie on the rim, with no vertex at the centre. The
 * same points, in the same order, serve as the outline.
 */
#include "presentation/shapes/circle_shape.h"

#include "engine/assets/fields.h"

namespace switchback {

void CircleShape::Fields(FieldVisitor& field) {
    Shape::Fields(field);
    field("_radius", _radius);
}

void CircleShape::Draw(ShapeBuffers& buffers) {
    const int count = VerticesLength();
    for (int i = 0; i < count; ++i) {
        const Vector3 direction = PointOnCircle(static_cast<float>(i) / static_cast<float>(count));
        buffers.Vertices.push_back(direction * _radius);
        buffers.UVs.push_back(DiscUv(direction));
    }
    // A fan from vertex 0: five vertices give (0, 2, 1), (0, 3, 2) and (0, 4, 3).
    for (int i = 1; i + 1 < count; ++i) {
        buffers.AddTriangle(0, i + 1, i);
    }
    Trace(buffers.Borders[0], buffers.Vertices);
}

}  // namespace switchback
