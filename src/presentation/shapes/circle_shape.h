/*
 * A filled circle, whose vertex count grows with its circumference.
 */
#pragma once

#include "presentation/shapes/shape.h"

namespace switchback {

class CircleShape : public Shape {
public:
    void Fields(FieldVisitor& field) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    // At least three, the fewest that enclose an area; a fan over n vertices has n - 2 triangles.
    int VerticesLength() const override { return StepsAlong(2.0f * Pi * _radius, 3); }
    int IndicesLength() const override { return 3 * (VerticesLength() - 2); }

protected:
    void Draw(ShapeBuffers& buffers) override;

private:
    float _radius = 1.0f;
};

}  // namespace switchback
